/*
 * Checks Stopwatch against a hand-driven clock, so spans are exact and no test has to sleep. The
 * fixture installs a time source that reads _now, and tests advance that field between calls. One
 * last test runs on real time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Stopwatch.h"

namespace mm {
namespace {

using namespace std::chrono_literals;

class StopwatchTest : public testing::Test {
protected:
    void SetUp() override {
        Stopwatch::SetTimeSource([this] { return Stopwatch::Clock::time_point(_now); });
    }
    // The installed function points into this fixture, so it must be removed before the object
    // goes away.
    void TearDown() override { Stopwatch::SetTimeSource({}); }

    // Not zero, so a span wrongly measured from zero would show an extra second.
    std::chrono::microseconds _now{1000000};
};

TEST_F(StopwatchTest, AddsUpRunningSpansOnly) {
    Stopwatch watch = Stopwatch::StartNew();
    EXPECT_TRUE(watch.IsRunning());
    _now += 1500ms;
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.5);

    watch.Stop();
    watch.Stop();
    _now += 10s;  // stopped: not counted
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1500);

    watch.Start();
    _now += 250ms;
    watch.Start();  // already running: keeps its start
    _now += 1999us;
    // 1500 ms + 250 ms + 1.999 ms; the ten stopped seconds are missing.
    EXPECT_EQ(watch.ElapsedMicroseconds(), 1751999);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1751);  // rounded down
}

TEST_F(StopwatchTest, ResetStopsAndRestartRuns) {
    Stopwatch watch = Stopwatch::StartNew();
    _now += 3s;
    // Drops the three seconds already counted and keeps running.
    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMicroseconds(), 0);
    _now += 2s;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 2000);

    watch.Reset();
    _now += 2s;
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMicroseconds(), 0);

    const Stopwatch idle;
    EXPECT_FALSE(idle.IsRunning());
    EXPECT_EQ(idle.ElapsedMicroseconds(), 0);
}

// Does not use the fixture, so the fake time source is not installed.
TEST(StopwatchSteadyClockTest, NeverRunsBackwards) {
    const Stopwatch watch = Stopwatch::StartNew();
    std::int64_t last = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = watch.ElapsedMicroseconds();
        // Two reads may fall within the same microsecond, so equal values are allowed.
        ASSERT_GE(now, last);
        last = now;
    }
}

}  // namespace
}  // namespace mm
