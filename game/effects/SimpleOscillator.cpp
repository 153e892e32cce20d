/*
 * Produces sine samples from the two before, using sin((n+1)a) = 2cos(a)sin(na) - sin((n-1)a).
 */
#include "game/effects/SimpleOscillator.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace mm::game {

SimpleOscillator::SimpleOscillator(float omega, float amplitude)
    : _omega(omega), _amplitude(amplitude) {
    Reset();
}

float SimpleOscillator::C() const {
    return std::cos(Omega());
}

float SimpleOscillator::Omega() const {
    return _omega * Time::FixedDeltaTime;
}

void SimpleOscillator::Reset() {
    // These are the samples for n = -1 and -2. With amplitude 1 and a step of 90 degrees they are
    // -1 and 0, and the next ones 0, 1, 0, -1.
    _y1 = -_amplitude * std::sin(Omega());
    _y2 = -_amplitude * std::sin(2 * Omega());
}

float SimpleOscillator::NextResponse() {
    const float y = 2 * C() * _y1 - _y2;
    _y2 = _y1;
    _y1 = y;
    return y;
}

float SimpleOscillator::Response(float t) const {
    return _amplitude * std::sin(_omega * t);
}

}  // namespace mm::game
