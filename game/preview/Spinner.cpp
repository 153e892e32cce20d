#include "game/preview/Spinner.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace mm::game {

void Spinner::Update() {
    GetTransform().Rotate(Vector3::up(), DegreesPerSecond * Time::DeltaTime());
}

}  // namespace mm::game
