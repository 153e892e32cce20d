/*
 * Forces the activation state for one step, then counts the remaining steps down, stopping at
 * zero.
 */
#include "engine/physics/Activation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

namespace mm {

void Activation::Apply(btCollisionObject& object) {
    object.forceActivationState(_stepsLeft > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    _stepsLeft = std::max(_stepsLeft - 1, 0);
}

}  // namespace mm
