#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/loop/EngineSystem.h"
#include "engine/physics/ContactPoint.h"
#include "engine/scene/Ref.h"

class btBroadphaseInterface;
struct btCollisionAlgorithmCreateFunc;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btManifoldPoint;
class btPersistentManifold;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace mm {

class Collider;
class Collision;
class Component;
class Rigidbody;

// The physics world (Bullet) of an engine. Colliders and rigid bodies join it when they are
// enabled on an active object and leave it when disabled, deactivated or destroyed.
//
// Each fixed step, after the fixed-update hooks: colliders and bodies that joined are built,
// moved objects and kinematic bodies are pushed into the world, the world steps once, dynamic
// bodies write their poses into their transforms, and the contacts of the step are gathered
// into plain data and delivered: collision enter/stay/exit and trigger enter/exit, to the
// components of both colliders' objects and of their rigid bodies' objects. A pair reports
// only when at least one side moves with a rigid body, a solid pair only when one of them is
// dynamic, and parts of one body never meet. A collider that leaves the world (even in the
// middle of a delivery) reports nothing more and gets no exit; when it comes back its
// contacts begin anew.
//
// Systems that move bodies in the fixed step (root motion of animators) are added to the
// engine before this one, so that their moves take effect in the same step.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;
    ~PhysicsSystem() override;

    // The physics system of the current engine; null when there is no engine or it has none,
    // in which case colliders and bodies stay out of every world (bounds still answer).
    static PhysicsSystem* Find();

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);

    void FixedStep() override;

private:
    friend class Collider;
    friend class Rigidbody;

    enum class ReportKind { Enter, Stay, Exit };

    // Two colliders in contact in one step, ordered by world id.
    struct Touch {
        // Null once either has left the world.
        Collider* A = nullptr;
        Collider* B = nullptr;
        std::uint64_t IdA = 0;
        std::uint64_t IdB = 0;
        bool Trigger = false;
        std::size_t FirstContact = 0;  // A's view, in _contacts
        std::size_t ContactCount = 0;
        Vector3 RelativeVelocity;  // B's minus A's
    };
    // A point of a manifold, valid until the next step.
    struct Hit {
        std::uint64_t IdA;
        std::uint64_t IdB;
        Collider* A;
        Collider* B;
        const btManifoldPoint* Point;
        bool Flipped;  // A is Bullet's second body
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Rebuild(Rigidbody& body);
    // A kinematic body given a velocity takes part in the next step, in which Bullet replaces
    // the velocity by that of its travel.
    void KeepAwake(Rigidbody& body);

    void EnterPending();
    void Enter(Collider& collider);
    void Enter(Rigidbody& body);
    void Leave(Collider& collider);
    void Leave(Rigidbody& body);
    void Pend(Collider& collider);
    void BuildStandalone(Collider& collider);
    void BuildBody(Rigidbody& body);
    void TakeOut(Rigidbody& body);

    void PushBodies();
    void PushColliders();
    void PullBodies();
    void RecordStepVelocities();
    void GatherTouches();
    void AddHit(const btPersistentManifold& manifold, const btManifoldPoint& point);
    void SortHits();
    void StartTouch(const Hit& hit);
    static ContactPoint ContactOf(const Hit& hit);
    Vector3 VelocityAt(const Collider& collider, const Vector3& point) const;
    void ReportTouches();
    void Deliver(const Touch& touch, ReportKind report);
    void ForgetTouches(const Collider& collider);
    void DeliverTo(Collider* receiver, std::uint64_t receiverId, Collider* other,
                   std::uint64_t otherId, ReportKind report, std::span<const ContactPoint> contacts,
                   const Vector3& relativeVelocity);
    void Call(Component& component, ReportKind report, bool trigger, Collider& other,
              const Collision& collision);

    // Bullet's parts, destroyed in reverse order (the world first).
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> _triggerOverlap;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    std::uint64_t _nextId = 0;
    std::uint64_t _steps = 0;
    std::vector<Collider*> _colliders;  // registered, in the world or pending
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _pendingColliders;
    std::vector<Rigidbody*> _pendingBodies;
    std::vector<Rigidbody*> _bodiesToBuild;

    std::vector<Hit> _hits;                                          // in Bullet's order
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _hitPairs;  // the ids of the last sort
    std::vector<std::uint32_t> _hitOrder;                            // the hits sorted
    std::vector<ContactPoint> _contacts;
    std::vector<ContactPoint> _flipped;
    std::vector<Touch> _touches;
    std::vector<Touch> _previous;
};

}  // namespace mm
