/*
 * Checks the percentiles of a frame time histogram when it is empty, for ordinary samples and for
 * one beyond its bins.
 */
#include <gtest/gtest.h>

#include "game/sim/FrameTimeHistogram.h"

namespace mm::game {
namespace {

TEST(FrameTimeHistogramTest, PercentilesAreBinEdgesAndTheWorstIsExact) {
    FrameTimeHistogram frames;
    EXPECT_EQ(frames.Percentile(0.5), 0);
    for (int i = 0; i < 98; ++i) {
        frames.Add(1.234);
    }
    // Of 100 samples, rank 98 is still 1.234 and reads as its upper edge 1.24, while rank 99 is
    // this one and reads as 2.51.
    frames.Add(2.505);
    frames.Add(250.0);  // beyond the last bin
    EXPECT_NEAR(frames.Percentile(0.5), 1.24, 1e-9);
    EXPECT_NEAR(frames.Percentile(0.98), 1.24, 1e-9);
    EXPECT_NEAR(frames.Percentile(0.99), 2.51, 1e-9);
    EXPECT_EQ(frames.Percentile(1.0), 250.0);
    EXPECT_EQ(frames.Max(), 250.0);
}

}  // namespace
}  // namespace mm::game
