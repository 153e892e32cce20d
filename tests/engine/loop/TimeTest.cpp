/*
 * Drives a headless runner frame by frame and compares fixed step counts and clock readings with
 * values worked out by hand. A small component counts its FixedUpdate calls and keeps the delta
 * time seen there, which tells the fixed step length from the frame's own delta.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace mm::test {
namespace {

class StepCounter : public Component {
public:
    int Steps = 0;
    float DeltaInStep = 0;

protected:
    void FixedUpdate() override {
        ++Steps;
        DeltaInStep = Time::DeltaTime();
    }
};

TEST(TimeTest, FixedStepsFollowTheScaledGameTime) {
    HeadlessRunner runner;
    auto& counter = SceneObject::Create("C").AddComponent<StepCounter>();
    Time::SetTimeScale(0.65f);
    for (int frame = 1; frame <= 600; ++frame) {
        runner.Step();
        const double gameTime = frame / 60.0 * 0.65f;
        // The 1e-6 keeps rounding from losing a step when game time lands on a multiple of 0.02:
        // at frame 600, 0.65f gives just under 6.5, which alone would floor to 324 instead of 325.
        ASSERT_EQ(counter.Steps, static_cast<int>(std::floor((gameTime + 1e-6) / 0.02)))
            << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(counter.DeltaInStep, 0.02f);
    EXPECT_NEAR(Time::GameTime(), 600 / 60.0 * 0.65, 1e-4);
    EXPECT_NEAR(Time::UnscaledTime(), 10.0, 1e-6);
}

TEST(TimeTest, TimeScaleZeroRunsNoFixedStepAndStopsGameTime) {
    HeadlessRunner runner;
    auto& counter = SceneObject::Create("C").AddComponent<StepCounter>();
    runner.RunFor(0.1);
    const int before = counter.Steps;
    const float gameTime = Time::GameTime();
    Time::SetTimeScale(0);
    runner.RunFor(1.0);
    EXPECT_EQ(counter.Steps, before);
    EXPECT_EQ(Time::GameTime(), gameTime);
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1 / 60.0, 1e-6);
}

TEST(TimeTest, AStalledFrameAdvancesGameTimeByAtMostAThirdOfASecond) {
    HeadlessRunner runner(5.0);
    auto& counter = SceneObject::Create("C").AddComponent<StepCounter>();
    runner.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 5.0f);
    // The capped third of a second holds 16 whole steps of 0.02 (16.67 rounded down), not the 250
    // of five seconds.
    EXPECT_EQ(counter.Steps, 16);
    EXPECT_EQ(Time::FrameCount(), 1u);
}

TEST(TimeTest, NegativeTimeScaleIsRefused) {
    HeadlessRunner runner;
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace mm::test
