/*
 * Subtracts the time spent paused from the source's: paused at 10 and resumed at 25, it reads 10
 * at both moments and 11 at 26.
 */
#include "engine/window/PausableClock.h"

namespace mm {

PausableClock::PausableClock(const IClock& source) : _source(source) {}

double PausableClock::Now() const {
    return (_paused ? _pausedAt : _source.Now()) - _pausedTotal;
}

void PausableClock::Pause() {
    if (_paused) {
        return;
    }
    _pausedAt = _source.Now();
    _paused = true;
}

void PausableClock::Resume() {
    if (!_paused) {
        return;
    }
    _pausedTotal += _source.Now() - _pausedAt;
    _paused = false;
}

}  // namespace mm
