/*
 * Plays timed presses of the Escape key to a listener and counts how often the game is sent to the
 * background. The fixture replaces the application's move-to-back handler with a counter, creates
 * the listener and feeds it keys through a simulated input device. Play turns a list of timed
 * events into frames, so a case needs only its times and the expected count.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/input/BackPressedListener.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/input/DeviceInput.h"

namespace mm::game {
namespace {

// Times are seconds since startup and must rise within a list, because Play only moves forward.
struct KeyEvent {
    double seconds;
    bool down;
};

class BackPressedListenerTest : public ::testing::Test {
protected:
    BackPressedListenerTest() {
        Application::SetMoveToBackHandler([this] { ++backgrounds; });
        SceneObject::Create("BackPressedListener").AddComponent<BackPressedListener>();
        // Runs one frame with the listener in place before the first key event.
        input.Step();
    }

    // Each event is seen in the first frame at or after its time.
    void Play(const std::vector<KeyEvent>& events) {
        for (const KeyEvent& event : events) {
            // Steps while even the next frame would come before the event. The key is then set
            // just ahead of the frame that reaches its time, and 1e-9 absorbs rounding in the sum.
            while (Time::RealtimeSinceStartupAsDouble() + input.Runner().FrameSeconds() <
                   event.seconds - 1e-9) {
                input.Step();
            }
            event.down ? input.Press(Key::Escape) : input.Release(Key::Escape);
            input.Step();
        }
        // Runs on for a second, so that a late move to the background would still be counted.
        input.Runner().RunFor(1.0);
    }

    test::DeviceInput input{1080, 1920};
    int backgrounds = 0;
};

struct PressCase {
    const char* name;
    std::vector<KeyEvent> events;
    int backgrounds;
};

class BackKeyPresses : public BackPressedListenerTest,
                       public ::testing::WithParamInterface<PressCase> {};

TEST_P(BackKeyPresses, SendTheGameToTheBackgroundOnlyWhenDoubled) {
    Play(GetParam().events);
    EXPECT_EQ(backgrounds, GetParam().backgrounds);
}

// From the release at 0.6, a press at 0.8 is 0.2 s away and counts as double; one at 1.1 is 0.5 s
// away and does not.
INSTANTIATE_TEST_SUITE_P(
    Presses, BackKeyPresses,
    ::testing::Values(
        PressCase{"Single", {{0.5, true}, {0.6, false}}, 0},
        PressCase{"AgainAfterTwoTenths", {{0.5, true}, {0.6, false}, {0.8, true}}, 1},
        PressCase{"AgainAfterHalfASecond", {{0.5, true}, {0.6, false}, {1.1, true}}, 0},
        // The late press starts a new measurement when it is released.
        PressCase{"LateThenQuick",
                  {{0.5, true}, {0.6, false}, {1.1, true}, {1.2, false}, {1.4, true}},
                  1},
        // The gap counts from the release: a second's hold does not spoil the double press.
        PressCase{"HeldThenQuick", {{0.5, true}, {1.5, false}, {1.7, true}}, 1},
        PressCase{"HeldAlone", {{0.5, true}, {2.5, false}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackPressedListenerTest, TheSceneCanWidenTheGap) {
    // The same events give no move with the default gap; here 0.5 s lies within 0.6 s.
    BackPressedListener::Start(0.6f);
    Play({{0.5, true}, {0.6, false}, {1.1, true}});
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(BackPressedListenerTest, AFailureToGoToTheBackgroundIsLoggedAndTheListenerGoesOn) {
    Application::SetMoveToBackHandler([this] {
        // Counts before it throws, so the failed first attempt is included in the expected 2.
        if (++backgrounds == 1) {
            throw std::runtime_error("no activity");
        }
    });
    const test::LogRecorder log;
    // Two double presses, at 0.8 and 2.3. The 1.1 s between the release at 0.9 and the press at
    // 2.0 keeps them apart.
    Play({{0.5, true},
          {0.6, false},
          {0.8, true},
          {0.9, false},
          {2.0, true},
          {2.1, false},
          {2.3, true}});
    EXPECT_TRUE(log.Contains(LogKind::Exception, "no activity"));
    EXPECT_EQ(backgrounds, 2);
}

}  // namespace
}  // namespace mm::game
