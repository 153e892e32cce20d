#include "game/run/BodyLean.h"

#include <algorithm>

namespace mm::game {

Quaternion BodyLean::Step(float horizontal, float seconds) {
    const float target = std::clamp(horizontal, -1.0f, 1.0f);
    const float rate = target != 0.0f ? LeanInRate : LeanOutRate;
    _lean += (target - _lean) * std::clamp(rate * seconds, 0.0f, 1.0f);
    return Rotation();
}

// The mouse runs along its -z: a positive turn about y brings its nose to its right (-x), a
// positive roll about z its back.
Quaternion BodyLean::Rotation() const {
    return Quaternion::Euler(0.0f, YawDegrees * _lean, RollDegrees * _lean);
}

}  // namespace mm::game
