/*
 * Rotates an object at a steady speed whatever the frame rate: 45 degrees per second over a 0.02
 * second frame is 0.9 degrees.
 */
#include "game/preview/Spinner.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace mm::game {

void Spinner::Update() {
    GetTransform().Rotate(Vector3::up(), DegreesPerSecond * Time::DeltaTime());
}

}  // namespace mm::game
