/*
 * Bobs a coin's visual on a sine wave and spins it about the vertical.
 */
#include "game/collidables/CoinBehavior.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace mm::game {

void CoinBehavior::Start() {
    Transform& transform = GetTransform();
    _visual = transform.ChildCount() > 0 ? &transform.GetChild(0) : &transform;
    _basePosition = _visual->Position();
    _elapsedTime = 0.0f;
}

void CoinBehavior::Update() {
    const float delta = Time::DeltaTime();
    _elapsedTime += delta;
    // The offset is taken from the fixed base, so errors do not add up; one full bob takes about
    // 1.44 seconds.
    _visual->SetPosition(_basePosition +
                         Vector3(0, Amplitude * std::sin(OmegaRadians * _elapsedTime), 0));
    // A frame of 0.02 seconds turns the coin by 5 degrees. The initial -1 makes the first update
    // compute the turn.
    if (delta != _turnDelta) {
        _turnDelta = delta;
        _turn = Quaternion::Euler(Vector3(0, RotationSpeed * delta, 0));
    }
    _visual->SetLocalRotation(_visual->LocalRotation() * _turn);
}

}  // namespace mm::game
