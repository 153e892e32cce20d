#pragma once

#include <cstdint>

namespace mm {

// What the frame loop's clocks read (see Time); the running engine keeps one.
struct TimeState {
    double RealTime = 0;
    double UnscaledDelta = 0;
    double UnscaledTime = 0;
    double Delta = 0;
    double Time = 0;
    double FixedTime = 0;
    double FixedAccumulator = 0;
    float TimeScale = 1;
    std::uint64_t Frame = 0;
    bool InFixedStep = false;
    bool GameClockHeld = false;
};

}  // namespace mm
