/*
 * Drives buttons, toggles and sliders with simulated pointer input and checks their states, tints
 * and events. Each test builds a canvas in a UiWorld, adds controls to its graphics and steps once
 * so that they settle. It then sends presses, taps or drags at screen points and reads the result.
 * Tints fade on real time, so tests that look at them run a number of frames first.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

// The screen point of a graphic placed with zero offset; tests add a graphic's offset to it to aim
// at that graphic.
constexpr Vector2 Centre{540, 960};

void ExpectColour(const Color& actual, const Color& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Gives each state its own colour, so the tint alone tells which state is shown.
ColorBlock DistinctColours() {
    ColorBlock colours;
    colours.NormalColor = {1, 1, 1};
    colours.HighlightedColor = {1, 1, 0};
    colours.PressedColor = {1, 0, 0};
    colours.SelectedColor = {0, 1, 0};
    colours.DisabledColor = {0, 0, 1, 0.5f};
    colours.FadeDuration = 0.5f;
    return colours;
}

TEST(ControlsTest, ColourTintFadesTheTargetGraphicBetweenStatesOnRealTime) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& image = UiWorld::MakeGraphic("Button", canvas, {}, {300, 120});
    image.SetColor({0.5f, 0.5f, 0.5f});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    button.SetColors(DistinctColours());
    world.Step();
    // The first state is shown at once, without a fade.
    ExpectColour(image.TintColor(), {1, 1, 1});

    // The event is handled in the following Step, which is also where the fade begins.
    world.Send(InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, Centre));
    world.Step();
    // 15 frames of 1/60 s after the press: half of the 0.5 s fade from white to red, with the
    // game clock stopped.
    Time::SetTimeScale(0);
    world.Step(15);
    ExpectColour(image.TintColor(), {1, 0.5f, 0.5f}, 1e-3f);
    // Makes 45 frames or 0.75 s in all, past the 0.5 s fade, so the tint rests at full red.
    world.Step(30);
    ExpectColour(image.TintColor(), {1, 0, 0});
    EXPECT_EQ(image.GetColor(), Color(0.5f, 0.5f, 0.5f)) << "the tint leaves the colour alone";
    Time::SetTimeScale(1);

    world.Up(Centre);
    // The press also selected the button, so releasing it leads to Selected and not back to
    // Normal.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    button.SetInteractable(false);
    // 40 frames are about 0.67 s, enough for the whole fade to the disabled colour.
    world.Step(40);
    ExpectColour(image.TintColor(), {0, 0, 1, 0.5f});
}

// Records the transitions it is asked for instead of showing them.
class RecordingButton : public Button {
public:
    std::vector<std::pair<SelectionState, bool>> Calls;

protected:
    // Does not call the base version, which is what applies the tint; the image therefore stays
    // white throughout the test.
    void DoStateTransition(SelectionState state, bool instant) override {
        Calls.emplace_back(state, instant);
    }
};

TEST(ControlsTest, AnOverriddenStateTransitionReplacesTheTint) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& image = UiWorld::MakeGraphic("Button", canvas, {}, {300, 120});
    auto& button = image.GetSceneObject().AddComponent<RecordingButton>();
    button.SetColors(DistinctColours());
    world.Step();
    world.Down(Centre);
    world.Up(Centre);
    auto& group = canvas.GetSceneObject().AddComponent<CanvasGroup>();
    // Set on the canvas, above the button, and still disables it.
    group.SetInteractable(false);
    world.Step();
    using S = Selectable::SelectionState;
    // Only the first state is instant. The press yields three calls, as the pointer enters,
    // selects and presses; the release yields Selected, and the group Disabled.
    const std::vector<std::pair<S, bool>> expected = {{S::Normal, true},    {S::Highlighted, false},
                                                      {S::Selected, false}, {S::Pressed, false},
                                                      {S::Selected, false}, {S::Disabled, false}};
    EXPECT_EQ(button.Calls, expected);
    ExpectColour(image.TintColor(), {1, 1, 1});
}

TEST(ControlsTest, ReplacedEventsDropEarlierListeners) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& buttonImage = UiWorld::MakeGraphic("Button", canvas, {-300, 0}, {200, 200});
    auto& button = buttonImage.GetSceneObject().AddComponent<Button>();
    Image& toggleImage = UiWorld::MakeGraphic("Toggle", canvas, {300, 0}, {200, 200});
    auto& toggle = toggleImage.GetSceneObject().AddComponent<Toggle>();
    world.Step();
    int oldClicks = 0;
    int newClicks = 0;
    std::vector<bool> oldChanges;
    std::vector<bool> newChanges;
    button.OnClick().AddListener([&] { ++oldClicks; });
    toggle.OnValueChanged().AddListener([&](bool on) { oldChanges.push_back(on); });
    button.ReplaceOnClick().AddListener([&] { ++newClicks; });
    toggle.ReplaceOnValueChanged().AddListener([&](bool on) { newChanges.push_back(on); });

    // The graphics are 200 wide around x 240 and 840, so each tap reaches just one of them.
    world.Tap(Centre + Vector2{-300, 0});
    world.Tap(Centre + Vector2{300, 0});
    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(newClicks, 1);
    EXPECT_TRUE(oldChanges.empty());
    // A new toggle is on, so the first tap turns it off.
    EXPECT_EQ(newChanges, std::vector<bool>{false});
}

TEST(ControlsTest, ReplacingTheClickEventFromItsOwnListenerIsSafe) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    auto& button = UiWorld::MakeGraphic("Button", canvas, {}, {200, 200})
                       .GetSceneObject()
                       .AddComponent<Button>();
    int later = 0;
    // Replaces the event while that event is still calling this listener. The new listener must
    // wait for the next click, and the old one is gone by then, so two taps count one.
    button.OnClick().AddListener([&] { button.ReplaceOnClick().AddListener([&] { ++later; }); });
    world.Step();
    world.Tap(Centre);
    EXPECT_EQ(later, 0);
    world.Tap(Centre);
    EXPECT_EQ(later, 1);
}

TEST(ControlsTest, ToggleNotifiesOnlyRealChangesAndShowsItsCheckMark) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& background = UiWorld::MakeGraphic("Toggle", canvas, {}, {200, 200});
    Image& check = UiWorld::MakeGraphic("Check", background, {}, {100, 100});
    auto& toggle = background.GetSceneObject().AddComponent<Toggle>();
    toggle.SetCheckGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    world.Step();
    // No target was set; the toggle took the graphic on its own object.
    EXPECT_EQ(toggle.TargetGraphic(), &background);

    // Already on, so there is no notification. The next call does switch it off, but silently, and
    // neither shows up in changes.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FLOAT_EQ(check.TintColor().a, 1.0f) << "the check fades out on real time";
    // Ten frames, about 0.17 s, are enough for the check mark to fade out.
    world.Step(10);
    EXPECT_FLOAT_EQ(check.TintColor().a, 0.0f);
    toggle.SetIsOn(true);
    world.Tap(Centre);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.IsOn());
}

TEST(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    auto& area = UiWorld::MakeRect("Slider", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 50});
    area.GetSceneObject().AddComponent<Image>();
    auto& slider = area.GetSceneObject().AddComponent<Slider>();
    auto& fill = UiWorld::MakeRect("Fill", area, {0, 0}, {1, 1}, {}, {});
    slider.SetFillRect(&fill);
    std::vector<float> changes;
    slider.OnValueChanged().AddListener([&](float v) { changes.push_back(v); });
    // The range ends at 10 to 100, and lifting the value to the new minimum counts as a change,
    // the first 10 in the list below.
    slider.SetMaxValue(100);
    slider.SetMinValue(10);
    EXPECT_FLOAT_EQ(slider.Value(), 10) << "raised into the new range";

    // Pairs of requested and kept values. The -5 is clamped to 10, which is already the value, so
    // it causes no notification.
    const std::vector<std::pair<float, float>> cases = {{-5, 10}, {55, 55}, {250, 100}};
    for (const auto& [asked, kept] : cases) {
        slider.SetValue(asked);
        EXPECT_FLOAT_EQ(slider.Value(), kept);
    }
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f);
    slider.SetValueWithoutNotify(32.5f);
    // The fill follows the share of the range: (32.5 - 10) / 90 = 0.25.
    EXPECT_NEAR(fill.AnchorMax().x, 0.25f, 1e-6f);
    // Rounds the current value at once, 32.5 to 33, and notifies.
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.Value(), 33);
    EXPECT_EQ(changes, (std::vector<float>{10, 55, 100, 33}));

    world.Step();
    // The slider spans x 40..1040 on screen; a press at 3/4 of it and a drag to 1/10.
    world.Down({40 + 750, 960});
    // 10 + 0.75 * 90 = 77.5, rounded to 78.
    EXPECT_FLOAT_EQ(slider.Value(), 78);
    world.Move({40 + 100, 960});
    // 10 + 0.1 * 90 = 19; the drag continues the press without a new one.
    EXPECT_FLOAT_EQ(slider.Value(), 19);
}

}  // namespace
}  // namespace mm
