/*
 * Reads a source clock less the time spent paused.
 */
#include "engine/loop/PausableClock.h"

namespace mm {

PausableClock::PausableClock(std::function<double()> source) : _source(std::move(source)) {}

double PausableClock::Now() const {
    return (_paused ? _pausedAt : _source()) - _pausedTotal;
}

void PausableClock::SetPaused(bool paused) {
    if (paused == _paused) {
        return;
    }
    if (paused) {
        _pausedAt = _source();
    } else {
        // Paused at 10 and resumed at 14 adds 4, so Now() goes on from where it froze.
        _pausedTotal += _source() - _pausedAt;
    }
    _paused = paused;
}

}  // namespace mm
