/*
 * Turns its object a little each frame; at 0.02 s per frame that is 10 degrees.
 */
#include "game/effects/SimpleRotate.h"

#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace mm::game {

void SimpleRotate::Update() {
    Transform& transform = GetTransform();
    // Multiplying on the right turns about the object's own axis.
    transform.SetRotation(
        transform.Rotation() *
        Quaternion::AngleAxis(Time::DeltaTime() * RotationSpeed, Vector3::forward()));
}

}  // namespace mm::game
