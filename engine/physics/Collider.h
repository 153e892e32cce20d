#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace mm {

class PhysicsSystem;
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

    // The world axis-aligned box of the shape at the object's current transform. It answers
    // for inactive objects and templates too, so that they can be measured.
    virtual mm::Bounds Bounds() const = 0;

    // The rigid body this collider moves with: the nearest active and enabled one on its object
    // or above it; null for a static collider.
    Rigidbody* AttachedRigidbody() const;

protected:
    Collider();

    // Subclasses call this after changing a shape setting, so that the world rebuilds it.
    void ShapeChanged();
    // The shape with `scale` (the object's absolute lossy scale) applied, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    Vector3 _center = Vector3::zero();
    bool _isTrigger = false;

    // World state, kept by the physics system.
    PhysicsSystem* _system = nullptr;
    std::uint64_t _worldId = 0;  // non-zero while in the world; new on every entry
    bool _pending = false;
    Rigidbody* _body = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _standalone;  // when not part of a body's shape
    Vector3 _syncedPosition;
    Quaternion _syncedRotation;
    Vector3 _syncedScale;
    int _awakeSteps = 0;             // steps left before it may sleep
    std::uint64_t _touchedStep = 0;  // the last step that found it touching another
};

}  // namespace mm
