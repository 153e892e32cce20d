/*
 * Pins the scalar helpers of Mathf to worked results: conversion to int, interpolation, stepping,
 * angles, comparison, sign and the sRGB curve. The tests share no state and call the static
 * functions directly. Exact comparison is used where a result must land on a value, a tolerance
 * where rounding is expected.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Mathf.h"

namespace mm {
namespace {

struct ToIntCase {
    float value;
    int floor;
    int ceil;
    int round;
};

TEST(MathfTest, WholeNumberConversions) {
    constexpr int IntMax = std::numeric_limits<int>::max();
    constexpr int IntMin = std::numeric_limits<int>::min();
    // Halves go to the even neighbour: 1.5 and 2.5 both round to 2. 0.49999997 is the last float
    // below 0.5; adding 0.5 and flooring would give 1, because the sum itself rounds up to 1.0f.
    // Values beyond int saturate and NaN gives 0, where a plain cast would be undefined.
    const ToIntCase cases[] = {
        {0.5f, 0, 1, 0},
        {1.5f, 1, 2, 2},
        {2.5f, 2, 3, 2},
        {3.5f, 3, 4, 4},
        {-0.5f, -1, 0, 0},
        {-1.5f, -2, -1, -2},
        {-2.5f, -3, -2, -2},
        {0.49999997f, 0, 1, 0},
        {1.2f, 1, 2, 1},
        {-1.7f, -2, -1, -2},
        {7.0f, 7, 7, 7},
        {1e20f, IntMax, IntMax, IntMax},
        {-1e20f, IntMin, IntMin, IntMin},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const ToIntCase& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    }
}

TEST(MathfTest, InterpolationClampsItsFactor) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 3.0f), 8.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range would lead to 0 / 0; the result must be 0, not NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // The eased factor is 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625, then scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.25f), 0.75f);
    // Compared exactly: a step longer than the gap returns the target itself, so callers may test
    // for arrival with ==.
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 5.0f), -2.0f);
}

TEST(MathfTest, AnglesWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // A half turn could be -180 or 180; the positive one is expected.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-720.0f, 90.0f), 90.0f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.05 passes at this size, while 0.0001 fails next to 1.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, GammaCurveFollowsSrgb) {
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-6f);
    // 0.02 lies on the straight stretch of the curve near black, 0.5 on the power stretch.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);
    for (float v : {0.0f, 0.001f, 0.2f, 0.5f, 1.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
    }
}

}  // namespace
}  // namespace mm
