#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace mm {

class BodyState;
class ColliderState;
class ContactTracker;
class OrderedContactSolver;

// Bullet's world and who is in it. Colliders and rigid bodies register while they are enabled on
// an active object. They enter the world at the start of the next step, bodies first so that the
// colliders find them, and leave it at once when they unregister, change or are marked for
// destruction. A collider rides the nearest body above it that is in the world: its shape is a
// part of the body's compound shape, or, for a trigger, an object of its own that follows the
// body; without a body it is static. A leaving collider is forgotten by the contact tracker.
// Pairs that can report nothing (see PhysicsSystem) are dropped before Bullet looks at them.
class PhysicsWorld {
public:
    explicit PhysicsWorld(ContactTracker& contacts);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);

    void Add(ColliderState& collider);
    void Remove(ColliderState& collider);
    // Its shape or settings changed: it leaves, and enters again at the next step.
    void Rebuild(ColliderState& collider);
    void Add(BodyState& body);
    void Remove(BodyState& body);
    // Its settings changed: a body in the world is built again at once.
    void Rebuild(BodyState& body);

    // Colliders and bodies registered since the last step enter; bodies that gained parts are
    // built.
    void EnterPending();
    // Out of the world at once, still registered (for what is being destroyed).
    void Leave(ColliderState& collider);
    void Leave(BodyState& body);
    // Its own object gets a new shape at its object's new scale, keeping its place in the world.
    void Reshape(ColliderState& collider);
    // One internal step of Bullet; `atStart` runs as it begins, when kinematic velocities are
    // known and the solver has not yet changed anything.
    void Step(const std::function<void()>& atStart);

    // Registered, in the world or waiting to enter.
    const std::vector<ColliderState*>& Colliders() const { return _colliders; }
    const std::vector<BodyState*>& Bodies() const { return _bodies; }
    const btCollisionDispatcher& Dispatcher() const { return *_dispatcher; }

    // Destruction takes effect at the end of the frame; what is marked already leaves the world.
    static bool IsBeingDestroyed(const Component& component) {
        if (!Object::AnyMarkedForDestroy()) {
            return false;
        }
        if (component.IsMarkedForDestroy()) {
            return true;
        }
        for (const SceneObject* object = &component.GetSceneObject(); object != nullptr;
             object = object->Parent()) {
            if (object->IsMarkedForDestroy()) {
                return true;
            }
        }
        return false;
    }

private:
    void Pend(ColliderState& collider);
    void Enter(ColliderState& collider);
    void Enter(BodyState& body);

    ContactTracker* _contacts;

    // Bullet's parts, destroyed in reverse order (the world first).
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> _triggerOverlap;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<OrderedContactSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    const std::function<void()>* _stepStart = nullptr;

    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    std::uint64_t _nextId = 0;
    std::vector<ColliderState*> _colliders;
    std::vector<BodyState*> _bodies;
    std::vector<ColliderState*> _pendingColliders;
    std::vector<BodyState*> _pendingBodies;
    std::vector<BodyState*> _bodiesToBuild;
};

}  // namespace mm
