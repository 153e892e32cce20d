#include "game/collidables/CoinBehavior.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace mm::game {

void CoinBehavior::Start() {
    _basePosition = GetTransform().Position();
    _elapsedTime = 0.0f;
}

void CoinBehavior::Update() {
    const float delta = Time::DeltaTime();
    _elapsedTime += delta;
    Transform& transform = GetTransform();
    transform.SetPosition(_basePosition +
                          Vector3(0, Amplitude * std::sin(OmegaRadians * _elapsedTime), 0));
    transform.Rotate(Vector3(0, RotationSpeed * delta, 0));
}

}  // namespace mm::game
