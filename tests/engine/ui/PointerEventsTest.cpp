/*
 * Sends touches, mouse moves and keys through the event system and checks which object receives
 * which events, and in what order. The tests build overlapping or neighbouring graphics, step a
 * frame so that they are in place, then act at screen points and read a click counter, a Probe's
 * list or the raycast result. What counts is which graphic lies on top, whether groups block or
 * allow input, and where a press began and ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

// Counts clicks and records every pointer event of its object.
struct Probe {
    // The listeners keep `this`, so a Probe has to stay at the address where it was constructed; a
    // copy would not receive events.
    explicit Probe(SceneObject& object) {
        auto& trigger = object.AddComponent<EventTrigger>();
        trigger.PointerDown().AddListener([this](PointerEventData&) { Events.push_back("down"); });
        trigger.PointerUp().AddListener([this](PointerEventData&) { Events.push_back("up"); });
        trigger.PointerClick().AddListener(
            [this](PointerEventData&) { Events.push_back("click"); });
        trigger.PointerEnter().AddListener(
            [this](PointerEventData&) { Events.push_back("enter"); });
        trigger.PointerExit().AddListener([this](PointerEventData&) { Events.push_back("exit"); });
    }
    std::vector<std::string> Events;
};

// On a 1080 × 1920 screen at scale 1 the canvas centre is (540, 960).
constexpr Vector2 Centre{540, 960};

TEST(PointerEventsTest, TheTopMostGraphicThatIsNotLetThroughIsHit) {
    UiWorld world;
    Canvas& low = UiWorld::MakeCanvas("Low", 0);
    Canvas& high = UiWorld::MakeCanvas("High", 5);
    Image& under = UiWorld::MakeGraphic("Under", low, {}, {400, 400});
    Image& first = UiWorld::MakeGraphic("First", high, {}, {400, 400});
    Image& second = UiWorld::MakeGraphic("Second", high, {}, {200, 200});
    world.Step();
    const auto hit = [] { return EventSystem::Raycast(Centre).Target; };

    EXPECT_EQ(hit(), &second) << "the later sibling of the higher canvas lies on top";
    // 150 to the right lies outside Second, which reaches 100 from the centre, but inside First,
    // which reaches 200.
    EXPECT_EQ(EventSystem::Raycast(Centre + Vector2{150, 0}).Target, &first);
    second.SetRaycastTarget(false);
    EXPECT_EQ(hit(), &first);
    // No frame is stepped from here on: changes to targets, groups and active objects must show in
    // the very next raycast.
    auto& group = first.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(hit(), &under) << "a group that lets raycasts through hides its graphics";
    group.SetEnabled(false);
    EXPECT_EQ(hit(), &first) << "a disabled group counts as absent";
    high.GetSceneObject().SetActive(false);
    EXPECT_EQ(hit(), &under);
    // The graphics span x from 340 to 740, so nothing lies under this corner point and the target
    // is null.
    EXPECT_EQ(EventSystem::Raycast({5, 5}).Target, nullptr);
}

TEST(PointerEventsTest, AClickNeedsDownAndUpOnTheSameControl) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& left = UiWorld::MakeGraphic("Left", canvas, {-200, 0}, {200, 200});
    Image& right = UiWorld::MakeGraphic("Right", canvas, {200, 0}, {200, 200});
    Probe leftProbe(left.GetSceneObject());
    Probe rightProbe(right.GetSceneObject());
    world.Step();
    const Vector2 leftPoint = Centre + Vector2{-200, 0};
    const Vector2 rightPoint = Centre + Vector2{200, 0};

    world.Tap(leftPoint);
    // The exit comes last because a lifted finger no longer points at anything.
    EXPECT_EQ(leftProbe.Events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    leftProbe.Events.clear();
    world.Down(leftPoint);
    world.Move(rightPoint);
    world.Up(rightPoint);
    // The release goes to the object that was pressed, even though the finger is over the other
    // one by then. Right sees the finger come and go but gets no "up", and neither side gets a
    // click.
    EXPECT_EQ(leftProbe.Events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_EQ(rightProbe.Events, (std::vector<std::string>{"enter", "exit"}));

    leftProbe.Events.clear();
    world.Down(leftPoint);
    world.Move(rightPoint);
    world.Move(leftPoint);
    world.Up(leftPoint);
    // Checked from the end, since the events for leaving and coming back lie in between: the click
    // is followed by the exit of the lifted finger.
    EXPECT_EQ(leftProbe.Events.back(), "exit");
    EXPECT_EQ(leftProbe.Events[leftProbe.Events.size() - 2], "click")
        << "leaving and coming back before lifting still clicks";
}

TEST(PointerEventsTest, ButtonsClickOnlyWhileInteractableAndEveryGroupAllowsIt) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    // Stretched over the whole canvas, the panel is a level between the canvas and the button
    // where a second, nearer group can sit.
    auto& panel = UiWorld::MakeRect("Panel", canvas, {0, 0}, {1, 1}, {}, {});
    Image& image = UiWorld::MakeGraphic("Button", panel, {}, {300, 120});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    world.Step();

    world.Tap(Centre);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    world.Tap(Centre);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);

    // The button's own switch is on again, so from here on it is the group further up that blocks
    // it.
    auto& outer = canvas.GetSceneObject().AddComponent<CanvasGroup>();
    outer.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    world.Tap(Centre);
    EXPECT_EQ(clicks, 1);

    auto& inner = panel.GetSceneObject().AddComponent<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.IsInteractable()) << "a group that ignores its parents stops the walk";
    world.Tap(Centre);
    EXPECT_EQ(clicks, 2);
    // Ignoring the parents does not exempt the button from the inner group itself.
    inner.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
}

TEST(PointerEventsTest, AGraphicWithoutHandlersOnTopSwallowsTheClick) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& image = UiWorld::MakeGraphic("Button", canvas, {}, {300, 120});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    // Made after the button in the same canvas, so it lies on top. It has no handlers, yet the tap
    // ends at it and does not fall through to the button.
    Image& cover = UiWorld::MakeGraphic("Cover", canvas, {}, {1000, 1000});
    world.Step();
    world.Tap(Centre);
    EXPECT_EQ(clicks, 0);
    // Now the raycast passes the cover, and the same tap reaches the button.
    cover.GetSceneObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    world.Tap(Centre);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEventsTest, ReturnClicksTheSelectedButtonAndEscapeReachesTheGame) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& image = UiWorld::MakeGraphic("Button", canvas, {}, {300, 120});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    world.Step();

    world.Key(Key::Return);
    EXPECT_EQ(clicks, 0) << "nothing is selected yet";
    world.Tap(Centre);
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), &image.GetSceneObject());
    world.Key(Key::Return);
    // One click from the tap, which also selected the button, and one from Return.
    EXPECT_EQ(clicks, 2);

    world.Tap({5, 5});
    EXPECT_EQ(EventSystem::Current()->CurrentSelected(), nullptr) << "a press elsewhere deselects";
    // Sent as a bare key down followed by one frame, so that the press can be read in the very
    // frame it arrives. Nothing is selected at this point.
    world.Send(InputEvent::KeyEvent(InputEvent::Kind::KeyDown, Key::Escape));
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST(PointerEventsTest, TheMouseHoversWithoutAPress) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Image& image = UiWorld::MakeGraphic("Target", canvas, {}, {300, 300});
    Probe probe(image.GetSceneObject());
    world.Step();
    world.Send(InputEvent::MouseMoved(Centre));
    world.Step();
    // The target spans x from 390 to 690, so this point is off it and the hover ends.
    world.Send(InputEvent::MouseMoved({5, 5}));
    world.Step();
    EXPECT_EQ(probe.Events, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace mm
