/*
 * Builds the Json entries for transforms and colliders that the template generators put into their
 * trees, passing vectors through ToJson and single lengths through Round.
 */
#include "tools/labgen/TemplateParts.h"

namespace mm::tools {

Json TemplateParts::Transform(const Vector3& position, const Vector3& rotation,
                              const Vector3& scale) {
    Json transform = {{"position", ToJson(position)}};
    // Rotation and scale are written only if they differ from the defaults, which keeps the
    // templates short; position is always there.
    if (rotation != Vector3::zero()) {
        transform["rotation"] = ToJson(rotation);
    }
    if (scale != Vector3::one()) {
        transform["scale"] = ToJson(scale);
    }
    return transform;
}

Json TemplateParts::BoxCollider(const Vector3& centre, const Vector3& size, bool trigger) {
    Json collider = {{"type", "BoxCollider"}, {"center", ToJson(centre)}, {"size", ToJson(size)}};
    // Only triggers get a collision mask; a solid collider carries neither key.
    if (trigger) {
        collider["isTrigger"] = true;
        collider["collisionMask"] = TemplateParts::MouseGroup;
    }
    return collider;
}

Json TemplateParts::SphereCollider(const Vector3& centre, float radius, bool trigger) {
    Json collider = {
        {"type", "SphereCollider"}, {"center", ToJson(centre)}, {"radius", Round(radius)}};
    if (trigger) {
        collider["isTrigger"] = true;
        collider["collisionMask"] = TemplateParts::MouseGroup;
    }
    return collider;
}

// The direction is fixed, so a capsule along another axis needs a turned object.
Json TemplateParts::CapsuleCollider(const Vector3& centre, float radius, float height) {
    return {{"type", "CapsuleCollider"},
            {"center", ToJson(centre)},
            {"radius", Round(radius)},
            {"height", Round(height)},
            {"direction", "Y"}};
}

}  // namespace mm::tools
