/*
 * Plays scripts through a headless engine and checks what Input reports after each frame. The
 * script is parsed into a ScriptedInputBackend, the InputSystem takes the events due by the
 * frame's time from it, and the tests read touches, keys and the mouse position from the static
 * Input functions. Frames are numbered from 1 and last 0.1 s, so a time in a script tells which
 * frame sees it. Several tests rely on a down and an up of the same finger or key never being
 * reported in one frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/HeadlessRunner.h"

namespace mm {
namespace {

// A headless engine at 10 frames a second (frame n sees the events due by n / 10 s) whose
// input comes from a script.
class ScriptedInput {
public:
    explicit ScriptedInput(const std::string& script) : _runner(0.1) {
        std::istringstream text(script);
        auto backend =
            std::make_unique<ScriptedInputBackend>(InputScript::Parse(text, "test").Events);
        // The raw pointer has to be taken before the move below, which hands the backend over and
        // leaves the unique_ptr empty.
        _backend = backend.get();
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(std::move(backend), _display));
    }

    // Added while the game runs, as the bot adds its touches.
    void Add(double time, InputEvent::Kind kind, int finger, Vector2 position) {
        _backend->Add(time, InputEvent::Pointer(kind, finger, position));
    }

    void Step() { _runner.Step(); }

    // Returns a copy, so the touches of this frame can still be compared after a later step has
    // changed the engine's own.
    std::vector<Touch> TouchesAfterStep() {
        Step();
        const auto touches = Input::Touches();
        return {touches.begin(), touches.end()};
    }

    NullDisplay& Display() { return _display; }

private:
    // Declared before the runner and so destroyed after it, because the InputSystem in the engine
    // works on this display.
    NullDisplay _display{540, 960};
    HeadlessRunner _runner;
    // Not owned: the InputSystem has the backend, so the pointer is good for as long as the engine
    // in the runner lives.
    ScriptedInputBackend* _backend = nullptr;
};

struct ExpectedTouch {
    TouchPhase Phase;
    Vector2 Position;
    Vector2 Delta;
};

// Steps once for each inner list and compares the touches in order; an empty list means no touches
// in that frame. It goes on from wherever the input stands, so the frame number in a message
// counts from this call and not from the start of the engine.
void ExpectFrames(ScriptedInput& input, const std::vector<std::vector<ExpectedTouch>>& frames) {
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const std::vector<Touch> touches = input.TouchesAfterStep();
        const std::vector<ExpectedTouch>& expected = frames[frame];
        ASSERT_EQ(touches.size(), expected.size()) << "frame " << frame + 1;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(touches[i].Phase, expected[i].Phase) << "frame " << frame + 1;
            EXPECT_EQ(touches[i].Position, expected[i].Position) << "frame " << frame + 1;
            EXPECT_EQ(touches[i].DeltaPosition, expected[i].Delta) << "frame " << frame + 1;
        }
    }
}

TEST(ScriptedTouchTest, DragReportsPhasesPositionsAndDeltasFrameByFrame) {
    // Frame 3 takes both the move at 0.25 and the one at 0.3: from (130, 200) to (150, 210) is a
    // delta of (20, 10). Nothing is due in frame 4, so the finger is Stationary. The up in frame 5
    // has its own position, which counts as a last movement of (20, 20).
    ScriptedInput input(
        "0.1 down 0 100 200\n"
        "0.2 move 0 130 200\n"
        "0.25 move 0 150 210   # two moves in one frame add up\n"
        "0.3 move 0 150 210\n"
        "0.5 up 0 170 230\n");
    ExpectFrames(input, {
                            {{TouchPhase::Began, {100, 200}, {0, 0}}},
                            {{TouchPhase::Moved, {130, 200}, {30, 0}}},
                            {{TouchPhase::Moved, {150, 210}, {20, 10}}},
                            {{TouchPhase::Stationary, {150, 210}, {0, 0}}},
                            {{TouchPhase::Ended, {170, 230}, {20, 20}}},
                            {},
                        });
    // The mouse position outlives the touch and stays where the finger was lifted, while the touch
    // itself is gone.
    EXPECT_EQ(Input::MousePosition(), Vector2(170, 230));
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// The script's later touches wait for their time while touches added meanwhile (the bot's) come
// in theirs, also one added for a time the clock has passed.
TEST(ScriptedTouchTest, TouchesAddedWhileRunningMergeWithTheScriptsByTime) {
    ScriptedInput input("0.4 down 1 50 50\n0.5 up 1\n");
    input.Add(0.2, InputEvent::Kind::PointerDown, 0, {10, 10});
    input.Add(0.3, InputEvent::Kind::PointerUp, 0, {10, 10});
    // Two steps bring the clock to 0.2, so finger 0 is down and the event added next for 0.1 is
    // already late. It comes out in the very next frame, together with the up at 0.3.
    input.Step();
    input.Step();
    input.Add(0.1, InputEvent::Kind::PointerDown, 2, {90, 90});
    ExpectFrames(
        input,
        {
            {{TouchPhase::Ended, {10, 10}, {0, 0}}, {TouchPhase::Began, {90, 90}, {0, 0}}},
            {{TouchPhase::Stationary, {90, 90}, {0, 0}}, {TouchPhase::Began, {50, 50}, {0, 0}}},
        });
}

TEST(ScriptedTouchTest, TapsWithinOneFrameAreSeenBeganThenEnded) {
    // Frame 1 gets both halves of the tap but shows only Began; Ended waits for frame 2. The
    // second touch is due in frame 2, where finger 0 is still ending, so it is pushed on to frames
    // 3 and 4.
    ScriptedInput input(
        "0.1 tap 10 20\n"
        "0.12 down 0 30 40\n"
        "0.14 up 0\n");
    ExpectFrames(input, {
                            {{TouchPhase::Began, {10, 20}, {0, 0}}},
                            {{TouchPhase::Ended, {10, 20}, {0, 0}}},
                            {{TouchPhase::Began, {30, 40}, {0, 0}}},
                            {{TouchPhase::Ended, {30, 40}, {0, 0}}},
                            {},
                        });
}

TEST(ScriptedTouchTest, SecondFingerKeepsItsIdAndCancelEndsIt) {
    // The cancel comes before the up in the script, yet finger 0 is listed first: the order is
    // that in which the touches began.
    ScriptedInput input(
        "0.1 down 0 10 10\n"
        "0.2 down 1 50 50\n"
        "0.3 cancel 1\n"
        "0.3 up 0\n");
    ExpectFrames(
        input,
        {
            {{TouchPhase::Began, {10, 10}, {0, 0}}},
            {{TouchPhase::Stationary, {10, 10}, {0, 0}}, {TouchPhase::Began, {50, 50}, {0, 0}}},
            {{TouchPhase::Ended, {10, 10}, {0, 0}}, {TouchPhase::Canceled, {50, 50}, {0, 0}}},
            {},
        });
}

TEST(ScriptedTouchTest, KeyPressedAndReleasedInOneFrameIsDownThenUp) {
    ScriptedInput input(
        "0.1 key escape\n"
        "0.2 press space\n"
        "0.4 release space\n");
    struct Frame {
        bool EscapeDown, EscapeHeld, EscapeUp, SpaceDown, SpaceHeld, SpaceUp;
    };
    // Escape goes down and up at 0.1, so its release is put off to frame 2. That does not delay
    // space, which goes down in the same frame 2, is merely held in frame 3 and is released in
    // frame 4.
    const std::vector<Frame> frames = {
        {true, true, false, false, false, false},   {false, false, true, true, true, false},
        {false, false, false, false, true, false},  {false, false, false, false, false, true},
        {false, false, false, false, false, false},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        input.Step();
        const Frame& f = frames[i];
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), f.EscapeDown) << "frame " << i + 1;
        EXPECT_EQ(Input::GetKey(Key::Escape), f.EscapeHeld) << "frame " << i + 1;
        EXPECT_EQ(Input::GetKeyUp(Key::Escape), f.EscapeUp) << "frame " << i + 1;
        EXPECT_EQ(Input::GetKeyDown(Key::Space), f.SpaceDown) << "frame " << i + 1;
        EXPECT_EQ(Input::GetKey(Key::Space), f.SpaceHeld) << "frame " << i + 1;
        EXPECT_EQ(Input::GetKeyUp(Key::Space), f.SpaceUp) << "frame " << i + 1;
    }
}

}  // namespace
}  // namespace mm
