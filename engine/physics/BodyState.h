#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Activation.h"

class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace mm {

class ColliderState;
class PhysicsWorld;
class Rigidbody;

// A rigid body's part in a physics world, which the body holds for its whole life: its Bullet
// body with the compound shape of its solid colliders, the colliders riding it, its velocities
// and move targets. The world registers, enters and builds it; the body synchronizer moves it.
class BodyState {
public:
    explicit BodyState(Rigidbody& body);
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;
    // Leaves its world.
    ~BodyState();

    Rigidbody& GetRigidbody() const { return *_rigidbody; }

    // Bullet's while it is in the world; outside, the ones it keeps for when it comes back. A
    // kinematic body given a velocity takes part in the next step, in which Bullet replaces the
    // velocity by that of its travel.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // Builds its compound shape of the solid riders' shapes and its Bullet body at its object's
    // pose, with the rigid body's settings, and puts it into `world`: all of it anew but the
    // velocities.
    void Build(btDiscreteDynamicsWorld& world, const Vector3& gravity);
    // Takes it out of `world`, keeping its velocities.
    void TakeOut(btDiscreteDynamicsWorld& world);
    // Its Bullet body, there from the first Build on.
    btRigidBody& Bullet() const { return *_body; }

    PhysicsWorld* World = nullptr;  // registered with, null when none
    bool Pending = false;           // registered, to enter at the next step
    bool InWorld = false;
    std::vector<ColliderState*> Riders;  // solid and triggers
    // Where to move in the next step.
    std::optional<Vector3> MovePosition;
    std::optional<Quaternion> MoveRotation;
    // Its object's pose when last pushed into or pulled from the world.
    Vector3 SyncedPosition;
    Quaternion SyncedRotation;
    Activation Awake{Activation::KinematicSteps};  // of a kinematic body
    // Velocities at the start of the last step, for the impact speed of contacts.
    Vector3 StepLinearVelocity;
    Vector3 StepAngularVelocity;
    Vector3 StepCentre;

private:
    Rigidbody* _rigidbody;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
};

}  // namespace mm
