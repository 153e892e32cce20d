/*
 * Advances the clock state of the running engine. BeginFrame turns a real-time reading into deltas
 * and adds the game delta to an accumulator, which BeginFixedStep spends in steps of 0.02 s.
 */
#include "engine/loop/Time.h"

#include <algorithm>
#include <stdexcept>

namespace mm {

namespace {

// Accumulated float steps fall a hair short of a whole step; this keeps them from slipping a
// step late.
constexpr double StepTolerance = 1e-6;
constexpr double FixedStep = 0.02;

}  // namespace

void Time::SetTimeScale(float scale) {
    // Negated so that NaN is refused too.
    if (!(scale >= 0)) {
        throw std::invalid_argument("Time::SetTimeScale: the time scale must be 0 or more");
    }
    Engine::Current()._time.TimeScale = scale;
}

void Time::HoldGameClock(bool held) {
    Engine::Current()._time.GameClockHeld = held;
}

void Time::BeginFrame(TimeState& s, double realTime) {
    s.UnscaledDelta = std::max(0.0, realTime - s.RealTime);
    s.RealTime = realTime;
    s.UnscaledTime += s.UnscaledDelta;
    s.Delta = s.GameClockHeld
                  ? 0.0
                  : std::min(s.UnscaledDelta * s.TimeScale, static_cast<double>(MaximumDeltaTime));
    s.Time += s.Delta;
    s.FixedAccumulator += s.Delta;
    ++s.Frame;
}

bool Time::BeginFixedStep(TimeState& s) {
    // A third of a second yields 16 steps and leaves about 0.013 s for later frames.
    if (s.FixedAccumulator + StepTolerance < FixedStep) {
        return false;
    }
    s.FixedAccumulator -= FixedStep;
    s.FixedTime += FixedStep;
    s.InFixedStep = true;
    return true;
}

}  // namespace mm
