#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/effects/RendererBlinking.h"
#include "game/effects/UiBlinking.h"

namespace mm::game {
namespace {

// Writes down, at every physics step before the blinking takes it, whether the watched renderer
// is on: 'x' on, '.' off.
class StepRecorder : public Component {
public:
    Ref<Renderer> Watched;
    std::string Pattern;

protected:
    void FixedUpdate() override { Pattern += Watched->Enabled() ? 'x' : '.'; }
};

// One physics step per frame.
class BlinkingTest : public ::testing::Test {
protected:
    BlinkingTest() {
        SceneObject::Create("Body", &shield.GetTransform()).AddComponent<MeshRenderer>();
        auto& hidden = SceneObject::Create("Hidden", &shield.GetTransform());
        hidden.SetActive(false);
        inactive = &hidden.AddComponent<MeshRenderer>();
        blinking = &shield.AddComponent<RendererBlinking<>>();
        recorder.Watched = Ref<Renderer>(blinking->Renderers.at(0).Get());
    }

    HeadlessRunner runner{Time::FixedDeltaTime};
    SceneObject& shield = SceneObject::Create("Shield");
    MeshRenderer* inactive = nullptr;
    RendererBlinking<>* blinking = nullptr;
    // Made before the blinking (added in the constructor body), so it looks first in each step.
    StepRecorder& recorder = SceneObject::Create("Recorder").AddComponent<StepRecorder>();
};

TEST_F(BlinkingTest, TakesOnlyActiveDescendants) {
    ASSERT_EQ(blinking->Renderers.size(), 1u);
    EXPECT_EQ(blinking->Renderers[0]->GetSceneObject().Name(), "Body");
}

TEST_F(BlinkingTest, VisibleForTonStepsHiddenForToffSteps) {
    runner.Step(12);
    EXPECT_EQ(recorder.Pattern, "xxxx..xxxx..");

    blinking->SetInterval(1, 3);
    blinking->Activate(false);
    blinking->Activate(true);
    recorder.Pattern.clear();
    runner.Step(8);
    EXPECT_EQ(recorder.Pattern, "x...x...");
}

TEST_F(BlinkingTest, DisablingInAHiddenPhaseLeavesTheRenderersVisible) {
    runner.Step(4);
    ASSERT_FALSE(recorder.Watched->Enabled());
    blinking->Activate(false);
    EXPECT_TRUE(recorder.Watched->Enabled());
    runner.Step(6);
    EXPECT_EQ(recorder.Pattern, "xxxxxxxxxx");
}

TEST(UiBlinkingTest, BlinksItsOwnCanvasGroupByAlpha) {
    HeadlessRunner runner{Time::FixedDeltaTime};
    auto& panel = SceneObject::Create("Time");
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& child = SceneObject::Create("Digits", &panel.GetTransform()).AddComponent<CanvasGroup>();
    auto& blinking = panel.AddComponent<UiBlinking>();
    blinking.SetInterval(2, 1);
    std::string pattern;
    for (int step = 0; step < 6; ++step) {
        runner.Step();
        pattern += group.Alpha() == 1 ? 'x' : group.Alpha() == 0 ? '.' : '?';
    }
    // The visible phase begun when it was enabled keeps its 4 steps; the new rhythm follows.
    EXPECT_EQ(pattern, "xxx.xx");
    EXPECT_EQ(child.Alpha(), 1);
    blinking.Activate(false);
    EXPECT_EQ(group.Alpha(), 1);
}

}  // namespace
}  // namespace mm::game
