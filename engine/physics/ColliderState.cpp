/*
 * Builds a collider's Bullet shape and, where it needs one, a Bullet object of its own.
 * BuildStandalone takes the old object out of the world, has BuildShape replace the shape, sets
 * the object up again, adds it and records the pose it pushed. User pointers lead back from
 * Bullet: the shape's to this state, the object's to Body, so Body must be set before the build.
 */
#include "engine/physics/ColliderState.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectKind.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace mm {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

// Out of line: the Bullet members are complete only here.
ColliderState::ColliderState(Collider& collider) : _collider(&collider) {}

ColliderState::~ColliderState() {
    if (World != nullptr) {
        World->Remove(*this);
    }
}

btCollisionShape& ColliderState::BuildShape() {
    // Mirroring is dropped: a scale of (-2, 1, 1) gives the shape for (2, 1, 1).
    _shape = _collider->CreateShape(Abs(_collider->GetTransform().LossyScale()));
    _shape->setUserPointer(this);
    return *_shape;
}

void ColliderState::BuildStandalone(btCollisionWorld& world) {
    // Must come before BuildShape, which frees the shape that the old object still points to.
    RemoveStandalone(world);
    const Transform& transform = _collider->GetTransform();
    btCollisionShape& shape = BuildShape();
    if (_standalone == nullptr) {
        _standalone = std::make_unique<btCollisionObject>();
    }
    btCollisionObject& object = *_standalone;
    object.setCollisionShape(&shape);
    object.setUserPointer(Body);
    ObjectKind kind = ObjectKind::StaticSolid;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (_collider->IsTrigger()) {
        kind = Body != nullptr ? ObjectKind::BodyTrigger : ObjectKind::StaticTrigger;
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setUserIndex(static_cast<int>(kind));
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
    Awake.WakeUp();
    // The shape is centred on the origin, so the object sits at the shape's centre, while
    // SyncedPosition below keeps the transform's own position.
    object.setWorldTransform(ToBullet(ShapeCentre(), transform.Rotation()));
    world.addCollisionObject(&object, _collider->CollisionGroup(), _collider->CollisionMask());
    SyncedPosition = transform.Position();
    SyncedRotation = transform.Rotation();
    SyncedScale = transform.LossyScale();
    SyncedVersion = transform.WorldVersion();
}

void ColliderState::RemoveStandalone(btCollisionWorld& world) {
    if (btCollisionObject* object = Standalone()) {
        world.removeCollisionObject(object);
    }
}

}  // namespace mm
