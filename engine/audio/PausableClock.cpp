/*
 * Reads the source clock minus the time spent in finished pauses; during a pause the reading stays
 * frozen at the pause's start.
 */
#include "engine/audio/PausableClock.h"

namespace mm {

PausableClock::PausableClock(std::function<double()> source) : _source(std::move(source)) {}

double PausableClock::Now() const {
    return (_paused ? _pausedAt : _source()) - _offset;
}

void PausableClock::SetPaused(bool paused) {
    if (paused == _paused) {
        return;
    }
    if (paused) {
        _pausedAt = _source();
    } else {
        _offset += _source() - _pausedAt;
    }
    _paused = paused;
}

}  // namespace mm
