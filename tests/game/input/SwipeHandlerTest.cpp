#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/input/InputListener.h"
#include "game/input/SwipeHandler.h"
#include "game/input/SwipeListener.h"
#include "tests/game/input/SwipeInput.h"

namespace mm::game {
namespace {

using Direction = SwipeHandler::SwipeDirection;

TEST(SwipeClassificationTest, ThresholdsFollowTheScreenWidthTheFrameTimeAndTheFloor) {
    struct Case {
        int Width;
        double Frame;
        float TimeScale;
        Vector2 Movement;
        Direction Expected;
    };
    // 720 px at 60 Hz: 720 / 60 = 12 is below the floor, so t = 36: sideways > 19.8, up or down
    // > 23.76. 2000 px counts as 1080; at 20 Hz t = 54: sideways > 29.7. Slow motion at 20 Hz:
    // 1080 × 0.05 × 0.65 = 35.1, back on the floor.
    const std::vector<Case> cases = {
        {720, 1.0 / 60, 1, {19.8f, 0}, Direction::None},
        {720, 1.0 / 60, 1, {19.9f, 0}, Direction::Right},
        {720, 1.0 / 60, 1, {-19.9f, 5}, Direction::Left},
        {720, 1.0 / 60, 1, {0, 23.7f}, Direction::None},
        {720, 1.0 / 60, 1, {0, 23.8f}, Direction::Up},
        {720, 1.0 / 60, 1, {10, -23.8f}, Direction::Down},
        {720, 1.0 / 60, 1, {20, 21}, Direction::Right},  // mostly vertical, but too slow for it
        {720, 1.0 / 60, 1, {-23.9f, 24}, Direction::Up},
        {720, 0.05, 1, {19.9f, 0}, Direction::Right},
        {2000, 0.05, 1, {29.7f, 0}, Direction::None},
        {2000, 0.05, 1, {29.8f, 0}, Direction::Right},
        {2000, 0.05, 0.65f, {19.9f, 0}, Direction::Right},
    };
    for (const Case& c : cases) {
        test::SwipeInput input(c.Width, c.Frame);
        Time::SetTimeScale(c.TimeScale);
        input.Step();
        auto& handler = SceneObject::Create("Swipe").AddComponent<SwipeHandler>();
        EXPECT_EQ(handler.GetSwipeDirection(c.Movement), c.Expected)
            << c.Width << " px, " << c.Frame << " s, scale " << c.TimeScale << ": (" << c.Movement.x
            << ", " << c.Movement.y << ")";
        Time::SetTimeScale(1);
    }
}

// Records what a handler hears.
class Recorder : public Component, public ISwipeHandler {
public:
    bool IsHit(const Touch&) override { return true; }
    void OnSwipeStart(Vector2 start) override { Starts.push_back(start); }
    void OnSwipe(Vector2 direction) override { Swipes.push_back(direction); }
    void OnSwipeEnd(Vector2 end) override { Ends.push_back(end); }

    std::vector<Vector2> Starts, Swipes, Ends;
};

// A 720-pixel screen at 60 frames a second: pulses need more than 19.8 px a frame sideways and
// 23.76 px up; a pulse lasts 0.11 s, the first 7 frames.
class SwipeHandlerTest : public ::testing::Test {
protected:
    SwipeHandlerTest() {
        Log::SetConsoleEnabled(false);
        SwipeListener::Instance();
        SwipeListener::AddSwipeHandler(handler);
    }
    ~SwipeHandlerTest() override { Log::SetConsoleEnabled(true); }

    // Moves finger 0 by `step` in each of `frames` frames.
    void Drag(Vector2 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            position = position + step;
            input.Move(position.x, position.y);
        }
    }
    // Frames until the steering is back at rest.
    int FramesUntilRest() {
        int frames = 0;
        while (handler.GetHorizontal() != 0 || handler.GetJump()) {
            input.Step();
            ++frames;
        }
        return frames;
    }

    test::SwipeInput input{720, 1.0 / 60};
    SwipeHandler& handler = SceneObject::Create("SwipeArea").AddComponent<SwipeHandler>();
    Vector2 position{100, 400};
};

TEST_F(SwipeHandlerTest, ASlowDragGivesNothingAndAFastOneAPulseThatOutlastsIt) {
    input.Down(position.x, position.y);
    Drag({15, 0}, 10);
    EXPECT_EQ(handler.GetHorizontal(), 0);
    Drag({25, 0}, 3);
    EXPECT_EQ(handler.GetHorizontal(), 1);
    Drag({5, 0}, 5);
    EXPECT_EQ(handler.GetHorizontal(), 1);
    EXPECT_EQ(FramesUntilRest(), 2);  // 7 frames after the last fast one
}

TEST_F(SwipeHandlerTest, LeftThenRightSwitchesWithoutPassingRest) {
    input.Down(position.x, position.y);
    Drag({-30, 0}, 2);
    EXPECT_EQ(handler.GetHorizontal(), -1);
    Drag({30, 0}, 1);
    EXPECT_EQ(handler.GetHorizontal(), 1);
}

TEST_F(SwipeHandlerTest, UpFlickJumpsDownFlickDoesNothing) {
    input.Down(position.x, position.y);
    Drag({20, 40}, 1);
    EXPECT_TRUE(handler.GetJump());
    EXPECT_EQ(handler.GetHorizontal(), 0);
    EXPECT_EQ(handler.GetVertical(), 40);
    input.Up();
    EXPECT_EQ(FramesUntilRest(), 6);

    input.Down(position.x, position.y);
    Drag({0, -60}, 2);
    EXPECT_FALSE(handler.GetJump());
    EXPECT_EQ(handler.GetHorizontal(), 0);
}

TEST_F(SwipeHandlerTest, EveryNewSwipeMeasuresFromItsOwnStart) {
    input.Down(position.x, position.y);
    Drag({30, 0}, 1);
    input.Up();
    input.Step(10);
    ASSERT_EQ(handler.GetHorizontal(), 0);
    // Far from where the last swipe ended, a still finger must not read as a jump across.
    position = {600, 900};
    input.Down(position.x, position.y);
    Drag({2, 2}, 2);
    EXPECT_EQ(handler.GetHorizontal(), 0);
    EXPECT_FALSE(handler.GetJump());
}

TEST_F(SwipeHandlerTest, ANonInteractableAreaTakesNoSwipe) {
    auto& group = handler.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    input.Down(position.x, position.y);
    Drag({40, 40}, 3);
    EXPECT_FALSE(SwipeListener::Instance().Tracking());
    EXPECT_EQ(handler.GetHorizontal(), 0);
    EXPECT_FALSE(handler.GetJump());
}

TEST_F(SwipeHandlerTest, TwoFingersNeverStartASwipeAndASecondOneEndsIt) {
    auto& recorder = SceneObject::Create("Recorder").AddComponent<Recorder>();
    SwipeListener::AddSwipeHandler(recorder);
    SwipeListener::AddSwipeHandler(recorder);

    input.Down(100, 100);
    input.Move(110, 100);
    input.Down(300, 300, 1);
    input.Move(150, 120);
    input.Move(200, 140);
    EXPECT_EQ(recorder.Starts, (std::vector<Vector2>{{100, 100}}));
    EXPECT_EQ(recorder.Swipes, (std::vector<Vector2>{{0, 0}, {10, 0}}));
    EXPECT_EQ(recorder.Ends, (std::vector<Vector2>{{110, 100}}));
    EXPECT_EQ(handler.GetHorizontal(), 0);

    input.Up(1);
    input.Step();  // the lifted finger counts in the frame it goes up
    EXPECT_TRUE(SwipeListener::Instance().Tracking());
    EXPECT_EQ(recorder.Starts.back(), Vector2(200, 140));
}

TEST_F(SwipeHandlerTest, KeysStartTheSwipePulsesOnlyWhileEnabled) {
    input.Press(Key::LeftArrow);
    EXPECT_EQ(handler.GetHorizontal(), 0);

    InputListener::EnableKeys();
    input.Step();
    EXPECT_EQ(handler.GetHorizontal(), -1);
    input.Step(30);
    EXPECT_EQ(handler.GetHorizontal(), -1);  // held: the pulse keeps restarting
    input.Press(Key::RightArrow);
    EXPECT_EQ(handler.GetHorizontal(), -1);  // both held: no new pulse, the left one runs on
    input.Release(Key::LeftArrow);
    EXPECT_EQ(handler.GetHorizontal(), 1);
    input.Release(Key::RightArrow);
    input.Press(Key::Space);
    EXPECT_TRUE(handler.GetJump());
    input.Release(Key::Space);
    EXPECT_EQ(FramesUntilRest(), 6);

    InputListener::DisableKeys();
    input.Press(Key::UpArrow);
    EXPECT_FALSE(handler.GetJump());
}

}  // namespace
}  // namespace mm::game
