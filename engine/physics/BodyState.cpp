/*
 * Builds the Bullet body behind a Rigidbody and rebuilds it in place when asked. Build first takes
 * the body out, gathers the solid riders into one compound shape, applies settings and pose, then
 * adds the body to the world. The velocity accessors read Bullet's values while InWorld is set and
 * the stored ones otherwise; that flag is only read here.
 */
#include "engine/physics/BodyState.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/ObjectKind.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace mm {

// Out of line: the Bullet members are complete only here.
BodyState::BodyState(Rigidbody& body) : _rigidbody(&body) {}

BodyState::~BodyState() {
    // Runs before the members are destroyed, so the Bullet body and its shape still exist while
    // the world lets go of them.
    if (World != nullptr) {
        World->Remove(*this);
    }
}

Vector3 BodyState::Velocity() const {
    return InWorld ? FromBullet(_body->getLinearVelocity()) : _velocity;
}

void BodyState::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    if (InWorld) {
        _body->setLinearVelocity(ToBullet(velocity));
        Awake.WakeUp();
    }
}

Vector3 BodyState::AngularVelocity() const {
    return InWorld ? FromBullet(_body->getAngularVelocity()) : _angularVelocity;
}

void BodyState::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = velocity;
    if (InWorld) {
        _body->setAngularVelocity(ToBullet(velocity));
        Awake.WakeUp();
    }
}

void BodyState::Build(btDiscreteDynamicsWorld& world, const Vector3& gravity) {
    TakeOut(world);
    const Rigidbody& settings = *_rigidbody;
    const Transform& transform = settings.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // Child shapes are placed relative to the body: unrotated, a body at x = 5 and a collider
    // centred at x = 7 give a child at x = 2.
    const btTransform toBody = ToBullet(position, rotation).inverse();

    auto compound = std::make_unique<btCompoundShape>();
    // The body meets what any of its solid parts would meet.
    int group = 0;
    int mask = 0;
    for (ColliderState* rider : Riders) {
        const Collider& collider = rider->GetCollider();
        if (collider.IsTrigger()) {
            continue;
        }
        group |= collider.CollisionGroup();
        mask |= collider.CollisionMask();
        // The compound only points at this shape and does not own it, so the shape must outlive
        // its use there.
        btCollisionShape& shape = rider->BuildShape();
        compound->addChildShape(
            toBody * ToBullet(rider->ShapeCentre(), collider.GetTransform().Rotation()), &shape);
    }
    if (_body == nullptr) {
        _body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, compound.get()));
    }
    btRigidBody& rigid = *_body;
    // Set before the move below frees the previous compound, so the body is not left pointing at a
    // destroyed shape.
    rigid.setCollisionShape(compound.get());
    _compound = std::move(compound);

    const bool kinematic = settings.IsKinematic();
    const float mass = kinematic ? 0.0f : settings.Mass();
    btVector3 inertia(0, 0, 0);
    // Without solid parts the inertia stays zero, which Bullet takes as infinite: torques do not
    // turn the body.
    if (mass > 0 && _compound->getNumChildShapes() > 0) {
        _compound->calculateLocalInertia(mass, inertia);
    }
    rigid.setMassProps(mass, inertia);
    rigid.setUserPointer(this);
    rigid.setUserIndex(
        static_cast<int>(kinematic ? ObjectKind::KinematicSolid : ObjectKind::DynamicSolid));
    // Must follow setMassProps, which marks a body of mass 0 as static; this overwrites that mark.
    rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    Awake.WakeUp();
    // Without this flag, adding the body would give it the world's own gravity again.
    rigid.setFlags(settings.UseGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(settings.UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
    const auto frozen = [&settings](RigidbodyConstraints axis) {
        return HasFlag(settings.Constraints(), axis) ? 0.0f : 1.0f;
    };
    // Factor 0 stops torques and impulses from turning the body about that axis; freezing X alone
    // gives (0, 1, 1).
    rigid.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                     frozen(RigidbodyConstraints::FreezeRotationY),
                                     frozen(RigidbodyConstraints::FreezeRotationZ)));
    const btTransform pose = ToBullet(position, rotation);
    rigid.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between these two poses, so
    // both are set to avoid a false jump.
    rigid.setInterpolationWorldTransform(pose);
    rigid.setLinearVelocity(ToBullet(_velocity));
    rigid.setAngularVelocity(ToBullet(_angularVelocity));
    // The world-space inertia depends on the rotation, so this comes after the pose.
    rigid.updateInertiaTensor();
    // A kinematic body whose colliders are all triggers meets nothing and nothing moves it: the
    // world would only refresh its bounds every step. The body synchronizer keeps its velocity
    // as the world does.
    if (!kinematic || _compound->getNumChildShapes() > 0) {
        world.addRigidBody(&rigid, group, mask);
    }
    // Otherwise the next push would take the body for teleported.
    SyncedPosition = position;
    SyncedRotation = rotation;
}

void BodyState::TakeOut(btDiscreteDynamicsWorld& world) {
    if (_body == nullptr) {
        return;
    }
    _velocity = FromBullet(_body->getLinearVelocity());
    _angularVelocity = FromBullet(_body->getAngularVelocity());
    // False for a kinematic body with only triggers, which Build did not add.
    if (_body->isInWorld()) {
        world.removeRigidBody(_body.get());
    }
}

}  // namespace mm
