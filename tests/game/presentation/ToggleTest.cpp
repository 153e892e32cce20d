/*
 * Checks a scope object that calls an action at its start and its end, and a switch button that
 * shows one of two pictures. The scope tests record each call in a vector and compare the whole
 * sequence. The button tests use a fixture that builds the switch under a canvas, then send
 * pointer events and step frames to follow its state and its colour fade.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/ui/Image.h"
#include "game/presentation/ToggleAction.h"
#include "game/presentation/ToggleButton.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm::game {
namespace {

using test::UiWorld;

TEST(ToggleActionTest, CallsItsActionAtCreationAndWithTheOppositeOnceAtTheEnd) {
    struct Case {
        bool initial;
        std::vector<bool> atCreation;
        std::vector<bool> atEnd;
    };
    // Starting with false, the record reads {false} after construction and {false, true} after
    // Dispose; starting with true gives the mirror image.
    for (const Case& c : {Case{false, {false}, {false, true}}, Case{true, {true}, {true, false}}}) {
        std::vector<bool> calls;
        {
            ToggleAction scope([&calls](bool value) { calls.push_back(value); }, c.initial);
            EXPECT_EQ(calls, c.atCreation);
            scope.Dispose();
            EXPECT_EQ(calls, c.atEnd);
            scope.Dispose();
        }
        EXPECT_EQ(calls, c.atEnd) << "a second dispose and the scope's end call nothing";
    }
}

TEST(ToggleActionTest, TheScopesEndClosesOnEveryExitAndNoActionDoesNothing) {
    std::vector<bool> calls;
    try {
        ToggleAction scope([&calls](bool value) { calls.push_back(value); }, false);
        // Dispose is not called in this block: unwinding the stack destroys the scope, which has
        // to deliver the closing true before the handler is entered.
        throw std::runtime_error("left by failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    // An empty std::function throws when called, so both the constructor and Dispose have to check
    // for it; the test passes if neither throws.
    ToggleAction nothing(nullptr, true);
    nothing.Dispose();
}

// On a 1080 × 1920 screen at scale 1 the canvas centre is (540, 960).
constexpr Vector2 Centre{540, 960};
const Color Pressed{0.25f, 0.25f, 0.25f};
const Color Disabled{0.5f, 0.5f, 0.5f, 0.5f};

// Holds a 200 by 200 switch that has already had one frame. The off picture sits on the switch's
// own object and the on picture on its child. The world is declared first, so it exists when the
// canvas is made. The three pointers own nothing, as the objects are handed to the canvas.
struct ToggleFixture {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image* on = nullptr;
    Image* off = nullptr;
    ToggleButton* toggle = nullptr;

    // Its pictures are there before it is created, as in a built template.
    explicit ToggleFixture(bool active = true) {
        auto object = SceneObject::CreateDetached("Sound");
        // Set before the object joins the canvas, so an inactive switch is not enabled until the
        // test does it.
        object->SetActive(active);
        object->AddComponent<RectTransform>().SetSizeDelta({200, 200});
        off = &object->AddComponent<Image>();
        auto check = SceneObject::CreateDetached("On");
        check->AddComponent<RectTransform>().SetSizeDelta({200, 200});
        on = &check->AddComponent<Image>();
        object->AddChild(std::move(check));
        toggle = &object->AddComponent<ToggleButton>();
        toggle->SetCheckGraphic(on);
        ColorBlock colours;
        colours.PressedColor = Pressed;
        colours.DisabledColor = Disabled;
        colours.FadeDuration = 0.1f;
        toggle->SetColors(colours);
        canvas.GetSceneObject().AddChild(std::move(object));
        world.Step();
    }

    // Only the picture of the state shows.
    void ExpectShowing(bool isOn) const {
        EXPECT_EQ(toggle->IsOn(), isOn);
        EXPECT_EQ(on->Enabled(), isOn);
        EXPECT_EQ(off->Enabled(), !isOn);
    }
};

TEST(ToggleButtonTest, ShowsOnlyThePictureOfItsState) {
    ToggleFixture f;
    f.ExpectShowing(true);
    f.world.Tap(Centre);
    f.ExpectShowing(false);
    f.world.Tap(Centre);
    f.ExpectShowing(true);
}

TEST(ToggleButtonTest, TheOnPictureTakesThePressedColourAndFadesBack) {
    ToggleFixture f;
    f.world.Down(Centre);
    // Three frames are about half of the 0.1 s fade, so six reach its end and the colour can be
    // compared exactly.
    f.world.Step(6);
    EXPECT_EQ(f.on->GetColor(), Pressed);
    // Let go away from it: no click, the switch stays on.
    f.world.Send(InputEvent::Pointer(InputEvent::Kind::PointerMove, 0, Centre + Vector2{400, 0}));
    // The button reaches 100 from its centre, so a pointer 400 to the right is off it and the
    // colour is on its way back from 0.25 to 1.
    f.world.Step(3);
    EXPECT_GT(f.on->GetColor().r, Pressed.r);
    EXPECT_LT(f.on->GetColor().r, 1.0f) << "half way through the 0.1 s fade";
    f.world.Step(5);
    EXPECT_EQ(f.on->GetColor(), Color::white());
    f.world.Up(Centre + Vector2{400, 0});
    f.ExpectShowing(true);
}

TEST(ToggleButtonTest, ADisabledOnButtonShowsTheDisabledColourAtOnceWhenInstant) {
    ToggleFixture f(false);
    f.toggle->SetInteractable(false);
    // Being enabled shows the state at once.
    f.toggle->GetSceneObject().SetActive(true);
    // No frame is stepped after the activation, so a colour that faded in over 0.1 s would not
    // have arrived yet.
    EXPECT_EQ(f.on->GetColor(), Disabled);
}

}  // namespace
}  // namespace mm::game
