/*
 * Keeps the engine's clock state. A frame adds its scaled, capped delta to an accumulator, which
 * fixed steps then drain. Readers choose frame or fixed values by the in-step flag, so each step
 * begun must also be ended.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Engine.h"

namespace mm {

namespace {

// Accumulated float steps fall a hair short of a whole step; this keeps them from slipping a
// step late.
constexpr double StepTolerance = 1e-6;
constexpr double FixedStep = 0.02;

}  // namespace

const Time::State& Time::Read() {
    static constexpr State s_stopped{};
    return Engine::s_current != nullptr ? Engine::s_current->_time : s_stopped;
}

float Time::DeltaTime() {
    const State& s = Read();
    return s.InFixedStep ? FixedDeltaTime : static_cast<float>(s.Delta);
}

double Time::GameTimeAsDouble() {
    const State& s = Read();
    return s.InFixedStep ? s.FixedTime : s.Time;
}

void Time::SetTimeScale(float scale) {
    // The negated test also rejects NaN, which would otherwise spread into the game clocks.
    if (!(scale >= 0)) {
        throw std::invalid_argument("Time::SetTimeScale: the time scale must be 0 or more");
    }
    Engine::Current()._time.TimeScale = scale;
}

void Time::BeginFrame(State& s, double realTime) {
    s.UnscaledDelta = std::max(0.0, realTime - s.RealTime);
    s.RealTime = realTime;
    s.UnscaledTime += s.UnscaledDelta;
    // The cap applies after scaling: a 2 s frame at scale 1 adds 1/3 s, enough for 16 fixed steps,
    // while UnscaledDelta stays 2.
    s.Delta = std::min(s.UnscaledDelta * s.TimeScale, static_cast<double>(MaximumDeltaTime));
    s.Time += s.Delta;
    s.FixedAccumulator += s.Delta;
    ++s.Frame;
}

bool Time::BeginFixedStep(State& s) {
    if (s.FixedAccumulator + StepTolerance < FixedStep) {
        return false;
    }
    // This can dip below zero: 0.0199995 passes the test and leaves -0.0000005, which later deltas
    // repay.
    s.FixedAccumulator -= FixedStep;
    s.FixedTime += FixedStep;
    s.InFixedStep = true;
    return true;
}

}  // namespace mm
