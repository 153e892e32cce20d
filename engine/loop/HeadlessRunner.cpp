/*
 * Drives an engine without a window: each step moves the manual clock by the frame time and then
 * runs one frame, so game time depends on the number of frames alone.
 */
#include "engine/loop/HeadlessRunner.h"

#include <cmath>
#include <stdexcept>

namespace mm {

HeadlessRunner::HeadlessRunner(double frameSeconds) : _frameSeconds(0) {
    SetFrameSeconds(frameSeconds);
}

void HeadlessRunner::SetFrameSeconds(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0)) {
        throw std::invalid_argument("HeadlessRunner: the frame time must be 0 or more");
    }
    _frameSeconds = seconds;
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _clock.Advance(_frameSeconds);
        _engine.Frame();
    }
}

void HeadlessRunner::RunFor(double seconds) {
    if (_frameSeconds <= 0) {
        throw std::logic_error("HeadlessRunner::RunFor: with a frame time of 0 no time passes");
    }
    // With frames of 0.25 s, asking for 0.3 s runs one frame: 0.25 + 0.125 is already past the
    // end.
    const double end = _clock.Now() + seconds;
    // Half a frame of slack so that accumulated rounding does not add a frame.
    while (_clock.Now() + _frameSeconds * 0.5 < end) {
        Step();
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames) {
    // The condition is first tested after a frame, so one that already holds still costs a frame.
    for (std::int64_t i = 0; i < maxFrames; ++i) {
        Step();
        if (condition()) {
            return true;
        }
    }
    return false;
}

}  // namespace mm
