#pragma once

#include <cstdint>

#include "engine/loop/Engine.h"
#include "engine/loop/TimeState.h"

namespace mm {

// The frame loop's clocks, kept by the running engine. Game time is scaled by the time scale
// and advances by at most MaximumDeltaTime a frame; real time is the clock's; fixed steps
// advance game time in steps of FixedDeltaTime. Inside a fixed-step hook DeltaTime and GameTime
// read the fixed step's values. With no engine running every clock reads 0 and the scale 1.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime() {
        const TimeState& s = Read();
        return s.InFixedStep ? FixedDeltaTime : static_cast<float>(s.Delta);
    }
    static float UnscaledDeltaTime() { return static_cast<float>(Read().UnscaledDelta); }
    static float TimeScale() { return Read().TimeScale; }
    // Throws std::logic_error when no engine runs.
    static void SetTimeScale(float scale);
    // While held the game clock stands still whatever the time scale, as under a platform's
    // full-screen view; real time and the time scale go on. Takes effect from the next frame.
    static bool IsGameClockHeld() { return Read().GameClockHeld; }
    // Throws std::logic_error when no engine runs.
    static void HoldGameClock(bool held);
    static float GameTime() { return static_cast<float>(GameTimeAsDouble()); }
    static double GameTimeAsDouble() {
        const TimeState& s = Read();
        return s.InFixedStep ? s.FixedTime : s.Time;
    }
    static float UnscaledTime() { return static_cast<float>(Read().UnscaledTime); }
    static float RealtimeSinceStartup() { return static_cast<float>(Read().RealTime); }
    static double RealtimeSinceStartupAsDouble() { return Read().RealTime; }
    static std::uint64_t FrameCount() { return Read().Frame; }
    static bool InFixedStep() { return Read().InFixedStep; }

private:
    friend class Engine;

    // Read every frame by many: inline, straight from the running engine.
    static const TimeState& Read() {
        return Engine::s_current != nullptr ? Engine::s_current->_time : Stopped;
    }
    static void BeginFrame(TimeState& s, double realTime);
    // Takes one fixed step when enough game time has accrued; false when none is due.
    static bool BeginFixedStep(TimeState& s);
    static void EndFixedStep(TimeState& s) { s.InFixedStep = false; }

    static constexpr TimeState Stopped{};
};

}  // namespace mm
