/*
 * Scales one radius for both the world bounds and the Bullet sphere, so the two agree in size.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Transform.h"

namespace mm {

namespace {

float LargestAxis(const Vector3& v) {
    // Absolute values let a mirrored axis count by its size: a scale of (1, -3, 2) gives 3, so a
    // radius of 0.5 becomes 1.5 and the bounds measure 3 across.
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

void SphereCollider::SetRadius(float radius) {
    if (radius < 0) {
        throw std::invalid_argument("SphereCollider::SetRadius: the radius must not be negative");
    }
    _radius = radius;
    ShapeChanged();
}

mm::Bounds SphereCollider::Bounds() const {
    const Transform& transform = GetTransform();
    const float radius = _radius * LargestAxis(transform.LossyScale());
    return mm::Bounds(transform.TransformPoint(Center()), Vector3::one() * (2.0f * radius));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(_radius * LargestAxis(scale));
}

}  // namespace mm
