/*
 * Supplies the trap's placements and its depth, and plays its snap. Awake must run first, since it
 * finds the animator that Snap triggers and straightens the trigger volume whose contacts are
 * reported from the header.
 */
#include "game/run/MouseTrap.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/helpers/ApplicationError.h"
#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& MouseTrap::LocationVariations() const {
    // Built on the first call and shared by every trap, so the returned reference stays valid. The
    // entries come in mirrored pairs: unturned at x 0.3 to 0.68 on either side, or at 0.25 with a
    // yaw range whose sign flips with the side.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"[-0.68, -0.3]", "0.1", ""}, {"0", "0", "0"},
                                   {"0", "1.1", "0"}),
        ObstacleTransformVariation({"[0.3, 0.68]", "0.1", ""}, {"0", "0", "0"}, {"0", "1.1", "0"}),
        ObstacleTransformVariation({"-0.25", "0.1", ""}, {"0", "[10, 35]", "0"}, {"0", "1.1", "0"}),
        ObstacleTransformVariation({"0.25", "0.1", ""}, {"0", "[-35, -10]", "0"},
                                   {"0", "1.1", "0"}),
        ObstacleTransformVariation({"0.25", "0.1", ""}, {"0", "[-105, -75]", "0"},
                                   {"0", "1.1", "0"}),
        ObstacleTransformVariation({"-0.25", "0.1", ""}, {"0", "[75, 105]", "0"},
                                   {"0", "1.1", "0"}),
    });
    return s_variations;
}

float MouseTrap::GetExtentOnZ() const {
    const Renderer* renderer = ExtentObject ? ExtentObject->GetComponent<Renderer>() : nullptr;
    if (renderer == nullptr) {
        throw ApplicationError("MouseTrap: ExtentObject with a renderer is not set on " +
                               ToString());
    }
    // The bounds hold half sizes: a z extent of 0.2 gives a depth of 0.4.
    return 2.0f * renderer->WorldBounds().extents.z;
}

void MouseTrap::Snap() {
    if (!_animator) {
        Log::Error("MouseTrap::Snap: no Animator on the trap or below it", ToString());
        return;
    }
    _animator->SetTrigger(SnapTrigger);
}

void MouseTrap::Awake() {
    if (!TriggerColliderObject) {
        throw ApplicationError("MouseTrap: TriggerColliderObject is not set on " + ToString());
    }
    _animator = GetComponentInChildren<Animator>(true);
    // The parent's rotation R is applied on top of the child's local pose, so storing R⁻¹ · p
    // gives R · R⁻¹ · p = p. Position and rotation both need it, and only once: a second pass
    // would turn the volume away again.
    const Quaternion inverse = Quaternion::Inverse(GetTransform().Rotation());
    Transform& trigger = TriggerColliderObject->GetTransform();
    trigger.SetLocalPositionAndRotation(inverse * trigger.LocalPosition(),
                                        inverse * trigger.LocalRotation());
}

}  // namespace mm::game
