#pragma once

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace mm {

class ColliderState;
class Rigidbody;

// Base of the collider shapes. A collider takes part in the physics world of the engine's
// PhysicsSystem while it is enabled and its object active; without a rigid body it is static
// and follows its object's transform, with one (on its object or above) it moves with that
// body. A trigger reports overlaps and never pushes.
class Collider : public Component {
public:
    ~Collider() override;

    // In the object's local space (scaled with it).
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // Two colliders meet only where each one's group has a bit of the other's mask, so that a
    // trigger made for one kind of object costs nothing against the rest.
    static constexpr int DefaultGroup = 1;
    static constexpr int AllGroups = -1;
    int CollisionGroup() const { return _collisionGroup; }
    void SetCollisionGroup(int group);
    int CollisionMask() const { return _collisionMask; }
    void SetCollisionMask(int mask);

    // The world axis-aligned box of the shape at the object's current transform. It answers
    // for inactive objects and templates too, so that they can be measured.
    virtual mm::Bounds Bounds() const = 0;

    // The rigid body this collider moves with: the nearest active and enabled one on its object
    // or above it; null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    // The shape with `scale` (the object's absolute lossy scale) applied, centred on the origin,
    // as the physics world builds it.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;

    // Its part in the physics world, which the world it is in keeps up.
    ColliderState& WorldState() { return *_state; }

protected:
    Collider();

    // Subclasses call this after changing a shape setting, so that the world rebuilds it.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 _center = Vector3::zero();
    bool _isTrigger = false;
    int _collisionGroup = DefaultGroup;
    int _collisionMask = AllGroups;
    std::unique_ptr<ColliderState> _state;
};

}  // namespace mm
