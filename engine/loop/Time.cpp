#include "engine/loop/Time.h"

#include <algorithm>
#include <stdexcept>

namespace mm {

Time::State Time::s_state;

namespace {

// Accumulated float steps fall a hair short of a whole step; this keeps them from slipping a
// step late.
constexpr double StepTolerance = 1e-6;
constexpr double FixedStep = 0.02;

}  // namespace

float Time::DeltaTime() {
    return s_state.InFixedStep ? FixedDeltaTime : static_cast<float>(s_state.Delta);
}

double Time::GameTimeAsDouble() {
    return s_state.InFixedStep ? s_state.FixedTime : s_state.Time;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0)) {
        throw std::invalid_argument("Time::SetTimeScale: the time scale must be 0 or more");
    }
    s_state.TimeScale = scale;
}

void Time::BeginFrame(double realTime) {
    State& s = s_state;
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

bool Time::BeginFixedStep() {
    State& s = s_state;
    if (s.FixedAccumulator + StepTolerance < FixedStep) {
        return false;
    }
    s.FixedAccumulator -= FixedStep;
    s.FixedTime += FixedStep;
    s.InFixedStep = true;
    return true;
}

}  // namespace mm
