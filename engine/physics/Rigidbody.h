#pragma once

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"

namespace mm {

class BodyState;

// A body moved by the physics world, carrying the colliders on its object and below it (down
// to the next rigid body). A dynamic body is pushed by gravity, velocity and contacts and
// writes its pose into its transform after each step; a kinematic one is moved only by
// MovePosition / MoveRotation (or its transform) and pushes dynamic bodies without being
// pushed. The centre of mass is the object's origin.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // The body's pose, which its transform holds between steps.
    Vector3 Position() const;
    Quaternion Rotation() const;

    // Moves the body in the next physics step. A kinematic body travels there during the step,
    // with the velocity that takes (so contacts see its speed); a dynamic one is placed there
    // before the step and the solver resolves what it overlaps (drive a dynamic body with
    // SetVelocity for contacts that stop it cleanly). Outside a physics world the transform
    // moves at once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Its part in the physics world, which the world it is in keeps up; it keeps the velocities
    // outside one.
    BodyState& WorldState() { return *_state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Settings changed: the world rebuilds the body.
    void SettingsChanged();

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    std::unique_ptr<BodyState> _state;
};

}  // namespace mm
