/*
 * Takes just z from the target, in LateUpdate, after the frame's Update calls have moved things.
 */
#include "game/preview/FollowCamera.h"

#include "engine/scene/SceneObject.h"

namespace mm::game {

void FollowCamera::LateUpdate() {
    if (const Transform* target = Target.Get()) {
        GetTransform().SetPosition(Vector3(0, 0, target->Position().z) + Offset);
    }
}

}  // namespace mm::game
