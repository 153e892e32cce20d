#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Activation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

class btCollisionShape;
class btCollisionWorld;

namespace mm {

class BodyState;
class PhysicsWorld;

// A collider's part in a physics world, which the collider holds for its whole life: its Bullet
// shape and, unless that is a part of its body's compound shape, a Bullet object of its own. The
// world registers and enters it, the body synchronizer moves it, the contact tracker notes the
// steps in which it touches another.
class ColliderState {
public:
    explicit ColliderState(Collider& collider);
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;
    // Leaves its world.
    ~ColliderState();

    Collider& GetCollider() const { return *_collider; }

    // A new shape at its object's current scale, centred on the origin; the old one is freed.
    btCollisionShape& BuildShape();
    // Its own object, built anew at its object's pose and put into `world`: static, or a
    // trigger that follows the body it rides.
    void BuildStandalone(btCollisionWorld& world);
    void RemoveStandalone(btCollisionWorld& world);
    // Its own object while that is in a world, else null.
    btCollisionObject* Standalone() const {
        const bool inWorld =
            _standalone != nullptr && _standalone->getBroadphaseHandle() != nullptr;
        return inWorld ? _standalone.get() : nullptr;
    }
    // While it rides a body: whether its shape is a part of the body's compound shape.
    bool InCompound() const { return Body != nullptr && Standalone() == nullptr; }
    // The centre of its shape in world space.
    Vector3 ShapeCentre() const {
        return _collider->GetSceneObject().GetTransform().TransformPoint(_collider->Center());
    }

    PhysicsWorld* World = nullptr;  // registered with, null when none
    bool Pending = false;           // registered, to enter at the next step
    std::uint64_t Id = 0;           // non-zero while in the world; new on every entry
    BodyState* Body = nullptr;      // the body it rides while in the world
    // Its object's pose and scale when last pushed into the world.
    Vector3 SyncedPosition;
    Quaternion SyncedRotation;
    Vector3 SyncedScale;
    // Its transform's world version then: while that stays, nothing above needs comparing.
    std::uint64_t SyncedVersion = 0;
    Activation Awake{Activation::ColliderSteps};  // of its own object
    std::uint64_t TouchedStep = 0;                // the last step that found it touching another

private:
    Collider* _collider;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _standalone;
};

}  // namespace mm
