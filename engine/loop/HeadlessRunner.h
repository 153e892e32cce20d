#pragma once

#include <cstdint>
#include <functional>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"

namespace mm {

// Steps the whole frame loop on a clock that moves only by the given frame time: tests, the
// simulator and the headless game run on it, as fast as the machine allows.
class HeadlessRunner {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    explicit HeadlessRunner(double frameSeconds = DefaultFrameSeconds);

    Engine& GetEngine() { return _engine; }
    ManualClock& Clock() { return _clock; }
    double FrameSeconds() const { return _frameSeconds; }
    void SetFrameSeconds(double seconds);

    // Advances the clock by one frame time and runs a frame, `frames` times.
    void Step(int frames = 1);
    // Runs frames until `seconds` of real (clock) time have passed.
    void RunFor(double seconds);
    // Runs frames until the condition holds (tested after each frame) or `maxFrames` ran;
    // answers whether it held.
    bool RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames);

private:
    double _frameSeconds;
    ManualClock _clock;
    Engine _engine{_clock};
};

}  // namespace mm
