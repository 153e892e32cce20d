#pragma once

#include <cstdint>

namespace mm {

// The frame loop's clocks. Game time is scaled by the time scale and advances by at most
// MaximumDeltaTime a frame; real time is the clock's; fixed steps advance game time in steps of
// FixedDeltaTime. Inside a fixed-step hook DeltaTime and GameTime read the fixed step's values.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();
    static float UnscaledDeltaTime() { return static_cast<float>(s_state.UnscaledDelta); }
    static float TimeScale() { return s_state.TimeScale; }
    static void SetTimeScale(float scale);
    // While held the game clock stands still whatever the time scale, as under a platform's
    // full-screen view; real time and the time scale go on. Takes effect from the next frame.
    static bool IsGameClockHeld() { return s_state.GameClockHeld; }
    static void HoldGameClock(bool held) { s_state.GameClockHeld = held; }
    static float GameTime() { return static_cast<float>(GameTimeAsDouble()); }
    static double GameTimeAsDouble();
    static float UnscaledTime() { return static_cast<float>(s_state.UnscaledTime); }
    static float RealtimeSinceStartup() { return static_cast<float>(s_state.RealTime); }
    static double RealtimeSinceStartupAsDouble() { return s_state.RealTime; }
    static std::uint64_t FrameCount() { return s_state.Frame; }
    static bool InFixedStep() { return s_state.InFixedStep; }

private:
    friend class Engine;

    struct State {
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

    static void Reset() { s_state = State{}; }
    static void BeginFrame(double realTime);
    // Takes one fixed step when enough game time has accrued; false when none is due.
    static bool BeginFixedStep();
    static void EndFixedStep() { s_state.InFixedStep = false; }

    static State s_state;
};

}  // namespace mm
