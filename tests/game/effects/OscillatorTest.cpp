/*
 * Checks two sine generators against std::sin worked out directly. Each NextResponse call samples
 * the current phase and then moves it on by one fixed time step, so the tests count calls and need
 * no running engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Time.h"
#include "game/effects/PositionOscillator.h"
#include "game/effects/SimpleOscillator.h"

namespace mm::game {
namespace {

constexpr float Dt = Time::FixedDeltaTime;

void ExpectZero(const Vector3& v) {
    EXPECT_NEAR(v.x, 0, 1e-6f);
    EXPECT_NEAR(v.y, 0, 1e-6f);
    EXPECT_NEAR(v.z, 0, 1e-6f);
}

TEST(OscillatorTest, SamplesFollowTheSineFromZeroOneStepPerCall) {
    SimpleOscillator oscillator(3.0f, 2.0f);
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < 200; ++n) {
            EXPECT_NEAR(oscillator.NextResponse(), 2.0f * std::sin(n * 3.0f * Dt), 2e-4f)
                << "sample " << n << " of round " << round;
        }
        // Returns the phase to zero, without which round two would begin at sample 200.
        oscillator.Reset();
    }
    EXPECT_FLOAT_EQ(oscillator.Response(0.5f), 2.0f * std::sin(1.5f));
    // Omega is the phase change per step, not per second.
    EXPECT_FLOAT_EQ(oscillator.Omega(), 3.0f * Dt);
}

TEST(OscillatorTest, PositionOscillatorTakesDegreesAndScalesEveryAxis) {
    PositionOscillator position(90, 1, 180, 2, 360, 4);
    ExpectZero(position.NextResponse(0.5f));
    const float radians = 0.017453292f;
    const Vector3 second = position.NextResponse(0.5f);
    // The second call is one step in. On x that is amplitude 1 × scale 0.5; on z it is 4 × 0.5 =
    // 2.
    EXPECT_NEAR(second.x, 0.5f * std::sin(90 * radians * Dt), 1e-6f);
    EXPECT_NEAR(second.y, 1.0f * std::sin(180 * radians * Dt), 1e-6f);
    EXPECT_NEAR(second.z, 2.0f * std::sin(360 * radians * Dt), 1e-6f);
    const Vector3 third = position.NextResponse(1, 0, -1);
    EXPECT_NEAR(third.x, std::sin(2 * 90 * radians * Dt), 1e-6f);
    EXPECT_EQ(third.y, 0);
    EXPECT_NEAR(third.z, -4.0f * std::sin(2 * 360 * radians * Dt), 1e-5f);

    position.Reset();
    ExpectZero(position.NextResponse());
}

}  // namespace
}  // namespace mm::game
