/*
 * Checks the helpers that work on UI elements: a colour fade run as a frame task, and the showing,
 * hiding and single use of a button. Each test builds a fixture with one image and a task host on
 * the same object. The fades are compared with Color::Lerp at known frame counts.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {
namespace {

class TaskHost : public Component {};

// The tolerance allows for rounding in blended colours; final fade colours are compared exactly
// instead.
void ExpectColour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

struct FadeFixture {
    HeadlessRunner runner{1.0 / 60.0};
    SceneObject& object = SceneObject::Create("Picture");
    Image& image = object.AddComponent<Image>();
    TaskHost& host = object.AddComponent<TaskHost>();

    FadeFixture() {
        // One frame has to pass first so that a fade has a frame time to use in its immediate
        // first step.
        runner.Step();
        image.SetColor(Color::white());
    }
};

TEST(ComponentHelperUiTest, CrossFadeColorRunsOnUnscaledTimeWhileTheGameIsPaused) {
    FadeFixture f;
    Time::SetTimeScale(0);
    const Color target{0, 0, 0, 0};
    f.host.StartFrameTask(ComponentHelper::CrossFadeColor(f.image, target, 0.5f));
    // The first step is one frame's delta in (1/60 of 0.5 s), then one frame's delta each frame.
    ExpectColour(f.image.GetColor(), Color::Lerp(Color::white(), target, 1.0f / 30.0f));
    // The first step and these 14 make 15 frames, or 0.25 s, which is half of the fade.
    f.runner.Step(14);
    ExpectColour(f.image.GetColor(), Color::Lerp(Color::white(), target, 0.5f));
    f.runner.Step(20);
    EXPECT_EQ(f.image.GetColor(), target);
    Time::SetTimeScale(1);
}

TEST(ComponentHelperUiTest, CrossFadeColorEndsAtTheTargetForNoDurationOrADisabledGraphic) {
    FadeFixture f;
    const Color red = Color::red();
    f.host.StartFrameTask(ComponentHelper::CrossFadeColor(f.image, red, 0));
    // No frame is stepped here, so the colour must be set while the task is being started.
    EXPECT_EQ(f.image.GetColor(), red);
    f.image.SetEnabled(false);
    f.host.StartFrameTask(ComponentHelper::CrossFadeColor(f.image, Color::blue(), 2));
    EXPECT_EQ(f.image.GetColor(), Color::blue());
}

TEST(ComponentHelperUiTest, ButtonHelpersShowItAtRestAndMakeItActOnce) {
    FadeFixture f;
    auto& button = f.object.AddComponent<Button>();
    ColorBlock colours;
    colours.NormalColor = {0.9f, 0.9f, 0.9f};
    button.SetColors(colours);
    // Leaves a red tint on the image, so that the normal colour seen after hiding must have been
    // put back by the helper.
    f.image.CrossFadeColor(Color::red(), 0, true, true);
    ComponentHelper::SetActive(button, false);
    EXPECT_FALSE(f.object.ActiveSelf());
    ExpectColour(f.image.TintColor(), colours.NormalColor);
    ComponentHelper::SetActive(button, true);
    EXPECT_TRUE(f.object.ActiveInHierarchy());

    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    ComponentHelper::OnClickNonInteractive(button);
    PointerEventData click;
    button.OnPointerClick(click);
    button.OnPointerClick(click);
    // The first click makes the button non-interactive, so the second no longer reaches the
    // listener.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Interactable());
}

}  // namespace
}  // namespace mm::game
