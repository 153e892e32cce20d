/*
 * Turns a radius, an end-to-end height and an axis, under the object's scale, into world bounds
 * and a Bullet capsule. Both results go through ScaledExtent, so they agree on the size. Negative
 * values throw before anything is stored.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Transform.h"

namespace mm {

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0) {
        throw std::invalid_argument("CapsuleCollider::SetRadius: the radius must not be negative");
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0) {
        throw std::invalid_argument("CapsuleCollider::SetHeight: the height must not be negative");
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    ShapeChanged();
}

CapsuleCollider::Extent CapsuleCollider::ScaledExtent(const Vector3& scale) const {
    const int axis = static_cast<int>(_direction);
    // The index wraps round to the two other axes: for Z they are 0 and 1. Absolute values keep a
    // mirrored object's radius from turning negative.
    const float radial = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    const float radius = _radius * radial;
    const float half = _height * std::abs(scale[axis]) * 0.5f;
    // Radius 0.5 and height 2 along Y at scale (1, 3, 1) give 3 - 0.5 = 2.5.
    return {radius, std::max(half - radius, 0.0f)};
}

mm::Bounds CapsuleCollider::Bounds() const {
    const Transform& transform = GetTransform();
    const Extent extent = ScaledExtent(transform.LossyScale());
    Vector3 axis;
    axis[static_cast<int>(_direction)] = 1.0f;
    const Vector3 centre = transform.TransformPoint(Center());
    const Vector3 toCap = transform.TransformDirection(axis) * extent.HalfSegment;
    const Vector3 reach = Vector3::one() * extent.Radius;
    mm::Bounds bounds;
    // The box around both cap centres, grown by the radius. Min and Max are needed because toCap
    // can point either way along each axis.
    bounds.SetMinMax(Vector3::Min(centre - toCap, centre + toCap) - reach,
                     Vector3::Max(centre - toCap, centre + toCap) + reach);
    return bounds;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const Extent extent = ScaledExtent(scale);
    // Bullet wants the distance between the cap centres, not the full height.
    const float segment = 2.0f * extent.HalfSegment;
    switch (_direction) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(extent.Radius, segment);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(extent.Radius, segment);
        case Axis::Y:
            break;
    }
    // The plain Bullet capsule stands along Y.
    return std::make_unique<btCapsuleShape>(extent.Radius, segment);
}

}  // namespace mm
