/*
 * Checks the random source for repeatability, bounds and even spread. Its state is shared by all
 * callers and set by InitState, so the fixture seeds it before each test and the statistical
 * checks see the same draws on each run. Int ranges leave out their upper end, while float ranges
 * may return both.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace mm {
namespace {

class RandomTest : public testing::Test {
protected:
    void SetUp() override { Random::InitState(20240501u); }
};

// Mixes the three kinds of draw in a fixed order, so equal results show that the seed governs all
// of them. It reseeds the shared state, so the caller's sequence does not continue afterwards.
std::vector<float> Draws(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::Value());
    }
    return draws;
}

TEST_F(RandomTest, SeedingMakesTheSequenceReproducible) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST_F(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int min;
        int max;
        std::set<int> expected;
    };
    // An empty or reversed range yields its min: 5..5 gives 5 and 7..3 gives 7. The last two rows
    // sit at the ends of int, where careless arithmetic overflows.
    const Case cases[] = {
        {0, 5, {0, 1, 2, 3, 4}},
        {-3, -1, {-3, -2}},
        {5, 5, {5}},
        {7, 3, {7}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
        {INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            seen.insert(Random::Range(c.min, c.max));
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(RandomTest, FullIntRangeReachesBothHalves) {
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int.
        const int value = Random::Range(INT_MIN, INT_MAX);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// A range of 3 * 2^30 is where the usual shortcuts show: "x % range" makes the lowest third
// twice as likely, an unrejected multiply-and-shift every third value.
TEST_F(RandomTest, IntRangeIsUnbiasedForHugeRanges) {
    constexpr std::int64_t Third = std::int64_t{1} << 30;
    constexpr int Draws = 30000;
    int lowestThird = 0;
    int multipleOfThree = 0;
    for (int i = 0; i < Draws; ++i) {
        // INT_MIN + 3 * 2^30 equals 2^30, so the upper end fits in an int, but offsets run up to 3
        // * 2^30 - 1 and need 64 bits.
        const std::int64_t offset =
            std::int64_t{Random::Range(INT_MIN, static_cast<int>(INT_MIN + 3 * Third))} - INT_MIN;
        lowestThird += offset < Third ? 1 : 0;
        multipleOfThree += offset % 3 == 0 ? 1 : 0;
    }
    // An even source strays by roughly 0.003 over this many draws, while either shortcut would
    // give about 0.5, so 0.02 separates them clearly.
    EXPECT_NEAR(lowestThird / double{Draws}, 1.0 / 3.0, 0.02);
    EXPECT_NEAR(multipleOfThree / double{Draws}, 1.0 / 3.0, 0.02);
}

TEST_F(RandomTest, FloatsStayWithinBothEnds) {
    struct Case {
        float min;
        float max;
    };
    // Covers reversed and equal ends, and a range whose width, twice FLT_MAX, overflows to
    // infinity.
    const Case cases[] = {{0.1f, 0.7f}, {2.0f, -3.0f}, {4.5f, 4.5f}, {-FLT_MAX, FLT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        const float low = std::fmin(c.min, c.max);
        const float high = std::fmax(c.min, c.max);
        for (int i = 0; i < 1000; ++i) {
            const float value = Random::Range(c.min, c.max);
            // Stated as what must hold, so NaN fails too.
            ASSERT_TRUE(value >= low && value <= high) << value;
        }
    }
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Value();
        ASSERT_TRUE(value >= 0.0f && value <= 1.0f) << value;
        sum += value;
    }
    EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
}

}  // namespace
}  // namespace mm
