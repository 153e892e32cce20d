/*
 * Checks a pausable clock over a hand-advanced source: time passed while paused is left out.
 */
#include <gtest/gtest.h>

#include "engine/loop/ManualClock.h"
#include "engine/loop/PausableClock.h"

namespace mm {
namespace {

TEST(PausableClockTest, TimeInTheBackgroundDoesNotCount) {
    ManualClock source;
    source.Advance(100);
    PausableClock clock(source);
    const double start = clock.Now();
    source.Advance(1);
    clock.SetPaused(true);
    // A repeated pause must not restart the pause, and the spare resume below must not drop the 2
    // seconds just counted.
    clock.SetPaused(true);
    source.Advance(30);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 1);
    clock.SetPaused(false);
    source.Advance(2);
    clock.SetPaused(false);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 3);
    clock.SetPaused(true);
    source.Advance(5);
    clock.SetPaused(false);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 3);
}

}  // namespace
}  // namespace mm
