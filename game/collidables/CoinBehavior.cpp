#include "game/collidables/CoinBehavior.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace mm::game {

Transform& CoinBehavior::Moving() const {
    return Visual ? *Visual : GetTransform();
}

void CoinBehavior::Start() {
    _basePosition = Visual ? Visual->LocalPosition() : GetTransform().Position();
    _elapsedTime = 0.0f;
}

void CoinBehavior::Update() {
    const float delta = Time::DeltaTime();
    _elapsedTime += delta;
    const Vector3 at =
        _basePosition + Vector3(0, Amplitude * std::sin(OmegaRadians * _elapsedTime), 0);
    Transform& moving = Moving();
    if (Visual) {
        moving.SetLocalPosition(at);
    } else {
        moving.SetPosition(at);
    }
    moving.Rotate(Vector3(0, RotationSpeed * delta, 0));
}

}  // namespace mm::game
