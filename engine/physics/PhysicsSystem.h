#pragma once

#include "engine/core/Vector3.h"
#include "engine/loop/EngineSystem.h"
#include "engine/physics/BodySynchronizer.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace mm {

// The physics world (Bullet) of an engine. Colliders and rigid bodies join it when they are
// enabled on an active object and leave it when disabled, deactivated or destroyed.
//
// Each fixed step, after the fixed-update hooks: colliders and bodies that joined enter the
// world (PhysicsWorld), moved objects and kinematic bodies are pushed into it, the world steps
// once, dynamic bodies write their poses into their transforms (BodySynchronizer), the contacts
// of the step are compared with the step before into contact events (ContactTracker), and the
// events are delivered to the components of both sides (ContactDispatcher): collision
// enter/stay/exit and trigger enter/exit. A pair reports only when at least one side moves with
// a rigid body, a solid pair only when one of them is dynamic, and parts of one body never meet.
// A collider that leaves the world (even in the middle of a delivery) reports nothing more and
// gets no exit; when it comes back its contacts begin anew.
//
// Systems that move bodies in the fixed step (root motion of animators) are added to the
// engine before this one, so that their moves take effect in the same step.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    // Its parts refer to each other.
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The physics system of the current engine; null when there is no engine or it has none,
    // in which case colliders and bodies stay out of every world (bounds still answer).
    static PhysicsSystem* Find();

    Vector3 Gravity() const { return _world.Gravity(); }
    void SetGravity(const Vector3& gravity) { _world.SetGravity(gravity); }

    // Where colliders and rigid bodies register.
    PhysicsWorld& World() { return _world; }

    void FixedStep() override;

private:
    ContactTracker _contacts;  // before the world, which tells it of colliders that leave
    PhysicsWorld _world;
    BodySynchronizer _bodies;
    ContactDispatcher _dispatcher;
};

}  // namespace mm
