/*
 * Checks and stores a box size, and derives the world bounds and the Bullet shape from it. A
 * negative size throws before anything changes.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/BulletMath.h"
#include "engine/scene/Transform.h"

namespace mm {

void BoxCollider::SetSize(const Vector3& size) {
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        throw std::invalid_argument("BoxCollider::SetSize: the size must not be negative");
    }
    _size = size;
    ShapeChanged();
}

mm::Bounds BoxCollider::Bounds() const {
    return mm::Bounds::TransformBounds(GetTransform().LocalToWorldMatrix(),
                                       mm::Bounds(Center(), _size));
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // Bullet takes half extents: size 2 at scale 3 gives 3.
    const Vector3 half = Vector3::Scale(_size, scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps its margin inside the box; thin walls need a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    // A wall 0.1 thick has a half extent of 0.05 and gets margin 0.025; thick boxes stop at 0.04.
    shape->setMargin(std::clamp(thinnest * 0.5f, 0.001f, 0.04f));
    return shape;
}

}  // namespace mm
