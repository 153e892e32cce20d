/*
 * Checks that a pausable clock follows its source except between Pause and Resume, and that
 * repeating either call changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/ManualClock.h"
#include "engine/window/PausableClock.h"

namespace mm {
namespace {

TEST(PausableClockTest, TimeInTheBackgroundDoesNotCount) {
    ManualClock source;
    source.Advance(100);
    PausableClock clock(source);
    const double start = clock.Now();
    source.Advance(1);
    clock.Pause();
    clock.Pause();
    source.Advance(30);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 1);
    clock.Resume();
    source.Advance(2);
    clock.Resume();
    // One second before the pause plus two after it; the 30 between are dropped.
    EXPECT_DOUBLE_EQ(clock.Now() - start, 3);
    clock.Pause();
    source.Advance(5);
    clock.Resume();
    EXPECT_DOUBLE_EQ(clock.Now() - start, 3);
}

}  // namespace
}  // namespace mm
