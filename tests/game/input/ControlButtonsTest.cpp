/*
 * Drives a ControlButtons component through simulated fingers on a 1080 × 1920 canvas and checks
 * steering, showing, hiding and enabling. The fixture builds the buttons under an inactive parent,
 * so a test decides when the component is first enabled. From then on pointer calls change what
 * GetHorizontal() and AnyPressed() return, while frames run by the world advance the animators
 * that decide when "Ready" rises. Errors thrown while the component is being enabled do not reach
 * the test as C++ exceptions; they arrive as log messages, which the fixture collects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/input/ControlButtons.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm::game {
namespace {

using test::UiWorld;

// "Activate" plays the 0.25 s clip "ActivateButton" once (15 frames at 60 Hz), then "Idle".
constexpr const char* ButtonJson = R"({
  "parameters": [{"name": "Ready", "type": "bool"}],
  "clips": {"ActivateButton": {"length": 0.25}, "IdleClip": {"length": 1}},
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Activate", "clip": "ActivateButton", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Idle", "clip": "IdleClip", "loop": true}]}]
})";

// On a 1080 × 1920 screen the canvas centre is (540, 960); the buttons sit 300 px either side.
constexpr Vector2 LeftPoint{240, 960};
constexpr Vector2 RightPoint{840, 960};
// Outside both buttons: they are 200 px wide, so the left one ends at x = 340 and the right one
// begins at x = 740.
constexpr Vector2 Elsewhere{540, 200};

struct Child {
    std::string Name;
    bool Active = true;
};

// A canvas with a "Controls" object whose children are buttons with animators; the component is
// added to the inactive object, so it is first enabled by Activate().
class ControlButtonsTest : public ::testing::Test {
protected:
    // The world and the canvas already exist here, because members are initialised before this
    // body runs. Without the added AnimationSystem nothing in this fixture would be set up to
    // advance the clips that the Ready checks wait for.
    ControlButtonsTest() {
        Log::SetConsoleEnabled(false);
        _logId = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind kind) {
                if (kind == LogKind::Exception) {
                    exceptions.push_back(message);
                }
            });
        world.Runner().GetEngine().AddSystem(std::make_unique<AnimationSystem>());
    }
    ~ControlButtonsTest() override {
        // The listener captured `this`, so it has to go before the fixture does; a later message
        // would otherwise write into a destroyed vector.
        Log::OnMessageReceived().RemoveListener(_logId);
        Log::SetConsoleEnabled(true);
    }

    // Names and active flags come from the caller, so a test can leave a button out, switch it off
    // or repeat it. Children are placed from left to right at x = -300, 300, 900; a third one
    // therefore has its centre at 540 + 900 = 1440, off the 1080 px screen, and does not cover the
    // first two.
    ControlButtons& Build(const std::vector<Child>& children) {
        RectTransform& rect = UiWorld::MakeRect("Controls", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        SceneObject& root = rect.GetSceneObject();
        // Must come before AddComponent below, or the component would be enabled before the test
        // asks for it.
        root.SetActive(false);
        float x = -300;
        for (const Child& child : children) {
            auto& image = UiWorld::MakeGraphic(child.Name, rect, {x, 0}, {200, 200});
            x += 600;
            image.GetSceneObject().AddComponent<Button>();
            image.GetSceneObject().AddComponent<Animator>().SetController(
                AnimatorControllerReader::Read(nlohmann::json::parse(ButtonJson), "Button.json",
                                               "Button"));
            image.GetSceneObject().SetActive(child.Active);
        }
        return root.AddComponent<ControlButtons>();
    }

    // Both buttons, first enabled and laid out.
    ControlButtons& Pair() {
        ControlButtons& controls = Build({{"btnLeft"}, {"btnRight"}});
        Activate(controls);
        return controls;
    }

    void Activate(ControlButtons& controls) {
        controls.GetSceneObject().SetActive(true);
        world.Step();
    }

    // With two children of the same name the earlier one is returned. A misspelt name throws and
    // fails the test, which is easier to trace than a null object.
    static SceneObject& ButtonObject(const ControlButtons& controls, const std::string& name) {
        for (int i = 0; i < controls.GetSceneObject().ChildCount(); ++i) {
            SceneObject& child = controls.GetSceneObject().GetChild(i);
            if (child.Name() == name) {
                return child;
            }
        }
        throw std::logic_error("no child " + name);
    }
    static Animator& AnimatorOf(const ControlButtons& controls, const std::string& name) {
        return *ButtonObject(controls, name).GetComponent<Animator>();
    }
    static bool Ready(const ControlButtons& controls, const std::string& name) {
        return AnimatorOf(controls, name).GetBool("Ready");
    }
    // Looks at the clips playing on layer 0 and compares clip names, not state names: the state is
    // "Activate", the clip "ActivateButton".
    static bool ActivationPlays(const ControlButtons& controls, const std::string& name) {
        for (const auto& clip : AnimatorOf(controls, name).GetCurrentAnimatorClipInfo(0)) {
            if (clip.Clip->Name() == "ActivateButton") {
                return true;
            }
        }
        return false;
    }

    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    std::vector<std::string> exceptions;

private:
    ListenerId _logId;
};

TEST_F(ControlButtonsTest, HeldButtonsSteerUntilTheirFingersLift) {
    ControlButtons& controls = Pair();
    EXPECT_TRUE(exceptions.empty()) << (exceptions.empty() ? "" : exceptions[0]);
    struct Step {
        const char* What;
        // A pointer to a member function lets one table mix presses, moves and lifts; the loop
        // calls it on the fixture's world.
        void (UiWorld::*Act)(Vector2, int);
        Vector2 At;
        int Finger;
        float Horizontal;
        bool Any;
    };
    // A release counts wherever the finger is then, not only over its button.
    const std::vector<Step> steps = {
        {"left down", &UiWorld::Down, LeftPoint, 0, -1, true},
        {"right down too", &UiWorld::Down, RightPoint, 1, 0, true},
        {"left up", &UiWorld::Up, LeftPoint, 0, 1, true},
        {"right finger slides off", &UiWorld::Move, Elsewhere, 1, 1, true},
        {"right up elsewhere", &UiWorld::Up, Elsewhere, 1, 0, false},
        {"right down alone", &UiWorld::Down, RightPoint, 0, 1, true},
        {"right up", &UiWorld::Up, RightPoint, 0, 0, false},
    };
    for (const Step& step : steps) {
        (world.*step.Act)(step.At, step.Finger);
        // Left counts -1 and right +1, and held buttons add up: with both down the result is -1 +
        // 1 = 0 although AnyPressed() is still true. A caller can't tell "both held" from "none
        // held" by the horizontal value alone.
        EXPECT_EQ(controls.GetHorizontal(), step.Horizontal) << step.What;
        EXPECT_EQ(controls.AnyPressed(), step.Any) << step.What;
        EXPECT_FALSE(controls.GetJump()) << step.What;
    }
}

TEST_F(ControlButtonsTest, EachButtonMustBeASingleActiveChildWhenFirstEnabled) {
    struct Case {
        const char* What;
        std::vector<Child> Children;
        const char* Missing;  // null: the pair is fine
    };
    const std::vector<Case> cases = {
        {"both", {{"btnLeft"}, {"btnRight"}}, nullptr},
        {"no right", {{"btnLeft"}, {"btnMiddle"}}, "btnRight"},
        {"right inactive", {{"btnLeft"}, {"btnRight", false}}, "btnRight"},
        {"left twice", {{"btnLeft"}, {"btnRight"}, {"btnLeft"}}, "btnLeft"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so errors of the previous case would otherwise be counted
        // again.
        exceptions.clear();
        ControlButtons& controls = Build(c.Children);
        // A frame with the parent still inactive shows that the search for the buttons waits for
        // the first enabling.
        world.Step();
        EXPECT_TRUE(exceptions.empty()) << c.What << ": nothing is looked for before";
        Activate(controls);
        if (c.Missing == nullptr) {
            EXPECT_TRUE(exceptions.empty()) << c.What;
            EXPECT_NO_THROW(controls.HideControls()) << c.What;
        } else {
            // Fatal on purpose: the next check reads exceptions[0], which must exist.
            ASSERT_EQ(exceptions.size(), 1u) << c.What;
            EXPECT_NE(exceptions[0].find(std::string("named \"") + c.Missing + "\""),
                      std::string::npos)
                << c.What << ": " << exceptions[0];
            // The failed search leaves the component unusable, and a later call says so by
            // throwing straight to its caller, not through the log.
            EXPECT_THROW(controls.ShowControls(), std::logic_error) << c.What;
        }
        // Keeps the buttons of this case out of the next one, which builds another set on the same
        // canvas.
        controls.GetSceneObject().SetActive(false);
    }
}

TEST_F(ControlButtonsTest, ShowingRaisesReadyOnlyOnceTheActivationClipHasFinished) {
    ControlButtons& controls = Pair();
    controls.HideControls();
    world.Step();
    // One button already shown does not stop the other from being shown.
    ButtonObject(controls, "btnLeft").SetActive(true);

    controls.ShowControls();
    for (const char* name : {"btnLeft", "btnRight"}) {
        EXPECT_TRUE(ButtonObject(controls, name).ActiveSelf()) << name;
    }
    bool played = false;
    // The clip needs 0.25 s × 60 = 15 frames, so 30 frames cover both the playing phase and the
    // time after it.
    for (int frame = 1; frame <= 30; ++frame) {
        world.Step();
        for (const char* name : {"btnLeft", "btnRight"}) {
            played = played || ActivationPlays(controls, name);
            // In each frame exactly one of the two holds: the clip plays, or Ready is up. A gap or
            // an overlap of a single frame fails.
            EXPECT_EQ(Ready(controls, name), !ActivationPlays(controls, name))
                << name << ", frame " << frame;
        }
    }
    // Without this the loop would also pass if the clip had been skipped and Ready had been up
    // from the first frame.
    EXPECT_TRUE(played);
    EXPECT_TRUE(Ready(controls, "btnLeft"));
    EXPECT_TRUE(Ready(controls, "btnRight"));
}

TEST_F(ControlButtonsTest, HidingLowersReadyDeactivatesAndLetsGo) {
    ControlButtons& controls = Pair();
    // Hidden while its clip still plays, a button never becomes ready.
    controls.HideControls();
    controls.ShowControls();
    // Three frames are 0.05 s of the 0.25 s clip, so hiding falls in the middle of it.
    world.Step(3);
    ASSERT_TRUE(ActivationPlays(controls, "btnLeft"));
    controls.HideControls();
    // Half a second is twice the clip's length; a pending step that still raised Ready after the
    // hiding would show up here.
    world.Step(30);
    EXPECT_FALSE(Ready(controls, "btnLeft"));
    EXPECT_FALSE(Ready(controls, "btnRight"));

    controls.ShowControls();
    world.Step(30);
    ASSERT_TRUE(Ready(controls, "btnLeft"));
    world.Down(LeftPoint);
    ASSERT_TRUE(controls.AnyPressed());
    controls.HideControls();
    for (const char* name : {"btnLeft", "btnRight"}) {
        EXPECT_FALSE(Ready(controls, name)) << name;
        EXPECT_FALSE(ButtonObject(controls, name).ActiveSelf()) << name;
    }
    EXPECT_FALSE(controls.AnyPressed()) << "the hidden button will never hear the release";
    // Lifts the finger so that the next press starts from a clean pointer state.
    world.Up(LeftPoint);

    // Buttons that go inactive with their controls lose the release the same way.
    controls.ShowControls();
    world.Step();
    world.Down(RightPoint);
    ASSERT_TRUE(controls.AnyPressed());
    // HideControls() is not called here, so the press must be dropped by the component's own
    // deactivation.
    controls.GetSceneObject().SetActive(false);
    EXPECT_FALSE(controls.AnyPressed());
}

TEST_F(ControlButtonsTest, DisabledButtonsIgnoreThePointerUntilEnabled) {
    ControlButtons& controls = Pair();
    world.Down(RightPoint);

    // The right button is held at this moment; disabling lets it go at once, without waiting for
    // the lift that follows.
    controls.Disable();
    EXPECT_FALSE(controls.AnyPressed());
    world.Up(RightPoint);
    world.Down(LeftPoint);
    EXPECT_FALSE(controls.AnyPressed());
    EXPECT_EQ(controls.GetHorizontal(), 0);
    for (const char* name : {"btnLeft", "btnRight"}) {
        EXPECT_FALSE(ButtonObject(controls, name).GetComponent<Button>()->Interactable()) << name;
    }
    world.Up(LeftPoint);

    controls.Enable();
    for (const char* name : {"btnLeft", "btnRight"}) {
        EXPECT_TRUE(ButtonObject(controls, name).GetComponent<Button>()->Interactable()) << name;
    }
    world.Down(LeftPoint);
    EXPECT_EQ(controls.GetHorizontal(), -1);
    // Called a second time with the left button held and no Disable() in between: it still resets
    // the presses.
    controls.Enable();
    EXPECT_FALSE(controls.AnyPressed()) << "enabling starts with both buttons let go";
}

}  // namespace
}  // namespace mm::game
