#pragma once

#include <span>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace mm {

class Collider;
class Rigidbody;
class SceneObject;

// A collision as reported to one of its two colliders. The data is transient and lives only for
// the callback it is passed to: copy what you need, and keep colliders or objects as Refs.
class Collision {
public:
    Collision(Collider& other, Rigidbody* otherBody, std::span<const ContactPoint> contacts,
              const Vector3& relativeVelocity)
        : _other(&other),
          _otherBody(otherBody),
          _contacts(contacts),
          _relativeVelocity(relativeVelocity) {}

    // The other collider, its object and the rigid body it moves with (null for a static one).
    Collider& GetCollider() const { return *_other; }
    SceneObject& GetSceneObject() const;
    Rigidbody* GetRigidbody() const { return _otherBody; }

    // Empty in an exit report.
    std::span<const ContactPoint> Contacts() const { return _contacts; }
    int ContactCount() const { return static_cast<int>(_contacts.size()); }
    const ContactPoint& GetContact(int index) const;

    // The other body's velocity minus the receiver's, at the first contact point, taken before
    // the step that reports it (the solver has not yet stopped the bodies). Its dot product with
    // a contact normal is the approach speed.
    Vector3 RelativeVelocity() const { return _relativeVelocity; }

private:
    Collider* _other;
    Rigidbody* _otherBody;
    std::span<const ContactPoint> _contacts;
    Vector3 _relativeVelocity;
};

}  // namespace mm
