/*
 * Runs a countdown timer on a hand-stepped engine and compares the reports it makes, in order and
 * with their frame numbers. The timer's two callbacks write into one event list through Note, so a
 * missing, extra or late report shows up as a different list. Frame numbers come from game time,
 * not from a count of steps, and therefore stand still at a time scale of zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "game/helpers/ActionTimer.h"

namespace mm::game {
namespace {

class Host : public Component {};

// A timer on a host at 64 frames a second (a frame time that adds up without rounding), with
// every report written down with its frame: "on@0", "3@0", "2@64".
class ActionTimerTest : public ::testing::Test {
protected:
    ActionTimerTest() { Log::SetConsoleEnabled(false); }
    // Both settings are changed through static calls, so they are put back for whichever test runs
    // next.
    ~ActionTimerTest() override {
        Log::SetConsoleEnabled(true);
        Time::SetTimeScale(1);
    }

    void Note(const std::string& what) {
        // Adding 0.5 before the cast rounds to the nearest frame: 1.5 s of game time gives 96.
        events.push_back(what + "@" +
                         std::to_string(static_cast<int>(Time::GameTime() * 64 + 0.5)));
    }
    // The frames of `seconds` of game time at a time scale of 1.
    void RunGameSeconds(float seconds) { runner.Step(static_cast<int>(seconds * 64 + 0.5f)); }

    // Members are built in this order: the host needs the runner's engine, and the timer needs the
    // host and writes to the events.
    HeadlessRunner runner{1.0 / 64};
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> events;
    ActionTimer timer{host, [this](bool active) { Note(active ? "on" : "off"); },
                      [this](int left) { Note(std::to_string(left)); }};
};

TEST_F(ActionTimerTest, CountsDownWholeSecondsThenEnds) {
    timer.ActiveFor(3);
    EXPECT_TRUE(timer.Active());
    EXPECT_EQ(timer.SecondsLeft(), 3);
    // 3.1 × 64 + 0.5 is cut to 198 steps, just past the end at frame 192.
    RunGameSeconds(3.1f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"on@0", "3@0", "2@64", "1@128", "0@192", "off@192"}));
    EXPECT_FALSE(timer.Active());
    EXPECT_EQ(timer.SecondsLeft(), 0);
}

TEST_F(ActionTimerTest, ShortTimerReportsOnceAndEndsAfterItsFraction) {
    timer.ActiveFor(0.5f);
    RunGameSeconds(1);
    // Half a second holds no whole second, so the only progress report is 0, and the end follows
    // 32 frames later.
    EXPECT_EQ(events, (std::vector<std::string>{"on@0", "0@0", "off@32"}));

    events.clear();
    timer.ActiveFor(7.9f);  // the fraction above the whole seconds is dropped
    RunGameSeconds(8);
    EXPECT_EQ(events.front(), "on@64");
    // Seven whole seconds from frame 64 end at 64 + 448 = 512.
    EXPECT_EQ(events.back(), "off@512");
}

TEST_F(ActionTimerTest, RestartContinuesFromTheNewValue) {
    timer.ActiveFor(3);
    RunGameSeconds(1.5f);
    timer.ActiveFor(10);
    RunGameSeconds(1.1f);
    // The restart at frame 96 reports "on" again with no "off" before it. The old countdown's tick
    // at frame 128 is gone, and the new one ticks at 96 + 64 = 160.
    EXPECT_EQ(events, (std::vector<std::string>{"on@0", "3@0", "2@64", "on@96", "10@96", "9@160"}));
    EXPECT_EQ(timer.SecondsLeft(), 9);
    EXPECT_TRUE(timer.Active());
}

TEST_F(ActionTimerTest, PauseHoldsAtTheNextWholeSecond) {
    timer.ActiveFor(3);
    RunGameSeconds(0.5f);
    timer.Pause(true);
    RunGameSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"on@0", "3@0"}));
    timer.Pause(false);
    runner.Step();
    // The pause lasts until frame 32 + 192 = 224. The second that ran out meanwhile is reported on
    // the next frame, and the remaining two end at 225 + 128 = 353.
    EXPECT_EQ(events.back(), "2@225");
    RunGameSeconds(2);
    EXPECT_EQ(events.back(), "off@353");
}

TEST_F(ActionTimerTest, ResetReportsInactiveWithoutProgress) {
    timer.ActiveFor(3);
    RunGameSeconds(1.2f);
    timer.Pause(true);
    timer.Reset();
    EXPECT_EQ(events, (std::vector<std::string>{"on@0", "3@0", "2@64", "off@77"}));
    RunGameSeconds(3);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(timer.SecondsLeft(), 0);

    timer.ActiveFor(1);  // the reset cleared the pause too
    RunGameSeconds(1);
    // 77 + 192 frames have passed at the start, so one second ends at 269 + 64 = 333.
    EXPECT_EQ(events.back(), "off@333");
}

TEST_F(ActionTimerTest, GameClockScalesTheCountdown) {
    Time::SetTimeScale(0.5f);
    timer.ActiveFor(1);
    // At half speed a game second takes 128 frames, so the timer must still run after 127.
    runner.Step(127);
    EXPECT_TRUE(timer.Active());
    runner.Step();
    EXPECT_FALSE(timer.Active());

    Time::SetTimeScale(0);
    timer.ActiveFor(1);
    runner.Step(256);
    EXPECT_TRUE(timer.Active());
}

TEST_F(ActionTimerTest, AParentThatStopsLeavesTheTimerInactiveWithoutTheAction) {
    timer.ActiveFor(3);
    host.SetEnabled(false);
    EXPECT_FALSE(timer.Active());
    EXPECT_EQ(timer.SecondsLeft(), 0);
    // Disabling the host ends the countdown without an "off" report.
    EXPECT_EQ(events, (std::vector<std::string>{"on@0", "3@0"}));

    // A parent that cannot run tasks refuses the countdown, and the action hears it end.
    timer.ActiveFor(3);
    EXPECT_FALSE(timer.Active());
    EXPECT_EQ(events.back(), "off@0");
}

}  // namespace
}  // namespace mm::game
