#pragma once

#include <cstdint>

namespace mm {

// The frame loop's clocks, kept by the running engine. Game time is scaled by the time scale
// and advances by at most MaximumDeltaTime a frame; real time is the clock's; fixed steps
// advance game time in steps of FixedDeltaTime. Inside a fixed-step hook DeltaTime and GameTime
// read the fixed step's values. With no engine running every clock reads 0 and the scale 1.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();
    static float UnscaledDeltaTime() { return static_cast<float>(Read().UnscaledDelta); }
    static float TimeScale() { return Read().TimeScale; }
    // Throws std::logic_error when no engine runs.
    static void SetTimeScale(float scale);
    static float GameTime() { return static_cast<float>(GameTimeAsDouble()); }
    static double GameTimeAsDouble();
    static float UnscaledTime() { return static_cast<float>(Read().UnscaledTime); }
    static float RealtimeSinceStartup() { return static_cast<float>(Read().RealTime); }
    static double RealtimeSinceStartupAsDouble() { return Read().RealTime; }
    static std::uint64_t FrameCount() { return Read().Frame; }
    static bool InFixedStep() { return Read().InFixedStep; }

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
    };

    // The running engine's clocks, or clocks standing at 0.
    static const State& Read();
    static void BeginFrame(State& s, double realTime);
    // Takes one fixed step when enough game time has accrued; false when none is due.
    static bool BeginFixedStep(State& s);
    static void EndFixedStep(State& s) { s.InFixedStep = false; }
};

}  // namespace mm
