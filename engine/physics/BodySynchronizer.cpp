#include "engine/physics/BodySynchronizer.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/loop/Time.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace mm {

namespace {

// Through the scene object, whose transform is inline: these run for every body and collider of
// every step.
Transform& TransformOf(const Component& component) {
    return component.GetSceneObject().GetTransform();
}

// A transform moved since the last step teleports the body; a move target is reached in the
// step, by a kinematic body travelling there (so contacts see its speed).
void PushBody(PhysicsWorld& world, BodyState& body) {
    Rigidbody& rigidbody = body.GetRigidbody();
    if (PhysicsWorld::IsBeingDestroyed(rigidbody)) {
        world.Leave(body);
        return;
    }
    Transform& transform = TransformOf(rigidbody);
    btRigidBody& rigid = body.Bullet();
    const bool teleported =
        transform.Position() != body.SyncedPosition || transform.Rotation() != body.SyncedRotation;
    if (teleported) {
        const btTransform pose = ToBullet(transform.Position(), transform.Rotation());
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
    }
    const bool moved = body.MovePosition || body.MoveRotation;
    if (moved) {
        transform.SetPositionAndRotation(body.MovePosition.value_or(transform.Position()),
                                         body.MoveRotation.value_or(transform.Rotation()));
        const btTransform target = ToBullet(transform.Position(), transform.Rotation());
        rigid.setWorldTransform(target);
        // A kinematic body's velocity comes from the way it travels during the step.
        if (!rigidbody.IsKinematic()) {
            rigid.setInterpolationWorldTransform(target);
        }
        body.MovePosition.reset();
        body.MoveRotation.reset();
    }
    body.SyncedPosition = transform.Position();
    body.SyncedRotation = transform.Rotation();
    if (rigidbody.IsKinematic()) {
        if (teleported || moved) {
            body.Awake.WakeUp();
        }
        body.Awake.Apply(rigid);
        // Out of Bullet's world (all its colliders are triggers): its velocity is kept as the
        // world would.
        if (!rigid.isInWorld() && rigid.isActive()) {
            rigid.saveKinematicState(Time::FixedDeltaTime);
        }
    }
}

void PushCollider(PhysicsWorld& world, ColliderState& collider, btCollisionObject& object) {
    if (PhysicsWorld::IsBeingDestroyed(collider.GetCollider())) {
        world.Leave(collider);
        return;
    }
    const Transform& transform = TransformOf(collider.GetCollider());
    // Most colliders are walls and triggers that never move.
    if (const std::uint64_t version = transform.WorldVersion(); version != collider.SyncedVersion) {
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        if (transform.LossyScale() != collider.SyncedScale) {
            world.Reshape(collider);
            return;
        }
        if (position != collider.SyncedPosition || rotation != collider.SyncedRotation) {
            // Awake in this step, so the world refreshes its bounds.
            object.setWorldTransform(ToBullet(collider.ShapeCentre(), rotation));
            collider.SyncedPosition = position;
            collider.SyncedRotation = rotation;
            collider.Awake.WakeUp();
        }
        collider.SyncedVersion = version;
    }
    collider.Awake.Apply(object);
}

}  // namespace

void BodySynchronizer::Push() {
    for (BodyState* body : _world->Bodies()) {
        if (body->InWorld) {
            PushBody(*_world, *body);
        }
    }
    for (ColliderState* collider : _world->Colliders()) {
        if (btCollisionObject* object = collider->Standalone(); object && collider->Id != 0) {
            PushCollider(*_world, *collider, *object);
        }
    }
}

// Called at the start of the internal step: kinematic velocities are known and the solver has
// not yet changed anything.
void BodySynchronizer::RecordStepVelocities() {
    for (BodyState* body : _world->Bodies()) {
        if (body->InWorld) {
            const btRigidBody& rigid = body->Bullet();
            body->StepLinearVelocity = FromBullet(rigid.getLinearVelocity());
            body->StepAngularVelocity = FromBullet(rigid.getAngularVelocity());
            body->StepCentre = FromBullet(rigid.getCenterOfMassPosition());
        }
    }
}

void BodySynchronizer::Pull() {
    for (BodyState* body : _world->Bodies()) {
        if (!body->InWorld || body->GetRigidbody().IsKinematic()) {
            continue;
        }
        const btTransform& pose = body->Bullet().getWorldTransform();
        Transform& transform = TransformOf(body->GetRigidbody());
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()),
                                         FromBullet(pose.getRotation()));
        body->SyncedPosition = transform.Position();
        body->SyncedRotation = transform.Rotation();
    }
}

}  // namespace mm
