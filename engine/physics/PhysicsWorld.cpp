#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ObjectKind.h"
#include "engine/physics/OrderedContactSolver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlapAlgorithm.h"

namespace mm {

namespace {

ObjectKind KindOf(const btCollisionObject& object) {
    return static_cast<ObjectKind>(object.getUserIndex());
}

bool IsTrigger(ObjectKind kind) {
    return kind == ObjectKind::StaticTrigger || kind == ObjectKind::BodyTrigger;
}

bool MovesWithBody(ObjectKind kind) {
    return kind != ObjectKind::StaticSolid && kind != ObjectKind::StaticTrigger;
}

// A body whose colliders are all triggers has an empty shape of its own: it meets nothing.
bool HasNoShape(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->isCompound() &&
           static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == 0;
}

bool GroupsMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

bool PairTakesPart(const btCollisionObject& a, const btCollisionObject& b) {
    const ObjectKind kindA = KindOf(a);
    const ObjectKind kindB = KindOf(b);
    if ((!MovesWithBody(kindA) && !MovesWithBody(kindB)) || HasNoShape(a) || HasNoShape(b)) {
        return false;
    }
    if (a.getUserPointer() != nullptr && a.getUserPointer() == b.getUserPointer()) {
        return false;
    }
    return IsTrigger(kindA) || IsTrigger(kindB) || kindA == ObjectKind::DynamicSolid ||
           kindB == ObjectKind::DynamicSolid;
}

// Decides pairs in the broadphase, so that pairs that report nothing cost nothing.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return GroupsMeet(*a, *b) &&
               PairTakesPart(*static_cast<const btCollisionObject*>(a->m_clientObject),
                             *static_cast<const btCollisionObject*>(b->m_clientObject));
    }
};

template <class T>
void Erase(std::vector<T*>& items, T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// For the lists that hold an item at most once (registration checks the world): what leaves is
// mostly among the oldest (the boxes left behind), near the front, so the search ends early.
template <class T>
void EraseOnce(std::vector<T*>& items, T* item) {
    if (const auto found = std::find(items.begin(), items.end(), item); found != items.end()) {
        items.erase(found);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(ContactTracker& contacts)
    : _contacts(&contacts),
      _pairFilter(std::make_unique<PairFilter>()),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _triggerOverlap(std::make_unique<TriggerOverlapAlgorithm::CreateFunc>(*_configuration)),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<OrderedContactSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(),
                                                       _solver.get(), _configuration.get())) {
    _world->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    for (int a = 0; a < CONCAVE_SHAPES_START_HERE; ++a) {
        for (int b = 0; b < CONCAVE_SHAPES_START_HERE; ++b) {
            _dispatcher->registerCollisionCreateFunc(a, b, _triggerOverlap.get());
        }
        _dispatcher->registerCollisionCreateFunc(a, COMPOUND_SHAPE_PROXYTYPE,
                                                 _triggerOverlap.get());
        _dispatcher->registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, a,
                                                 _triggerOverlap.get());
    }
    _world->setGravity(ToBullet(_gravity));
    // Static objects are asleep and get their bounds updated when they move; only moving ones
    // are refreshed every step.
    _world->setForceUpdateAllAabbs(false);
    _world->setInternalTickCallback(
        [](btDynamicsWorld* world, btScalar) {
            (*static_cast<PhysicsWorld*>(world->getWorldUserInfo())->_stepStart)();
        },
        this, true);
}

PhysicsWorld::~PhysicsWorld() {
    for (BodyState* body : _bodies) {
        Leave(*body);
        body->World = nullptr;
        body->Pending = false;
    }
    for (ColliderState* collider : _colliders) {
        Leave(*collider);
        collider->World = nullptr;
        collider->Pending = false;
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    for (BodyState* body : _bodies) {
        if (body->InWorld && body->GetRigidbody().UseGravity()) {
            body->Bullet().setGravity(ToBullet(gravity));
        }
    }
}

void PhysicsWorld::Step(const std::function<void()>& atStart) {
    _stepStart = &atStart;
    // Our own accumulator drives the steps: exactly one internal step per call.
    _world->stepSimulation(Time::FixedDeltaTime, 1, Time::FixedDeltaTime);
    _stepStart = nullptr;
}

// ---- Registration ----

void PhysicsWorld::Add(ColliderState& collider) {
    if (collider.World == this) {
        return;
    }
    collider.World = this;
    _colliders.push_back(&collider);
    Pend(collider);
}

void PhysicsWorld::Remove(ColliderState& collider) {
    Leave(collider);
    EraseOnce(_colliders, &collider);
    Erase(_pendingColliders, &collider);
    collider.Pending = false;
    collider.World = nullptr;
}

void PhysicsWorld::Rebuild(ColliderState& collider) {
    Leave(collider);
    Pend(collider);
}

void PhysicsWorld::Add(BodyState& body) {
    if (body.World == this) {
        return;
    }
    body.World = this;
    _bodies.push_back(&body);
    body.Pending = true;
    _pendingBodies.push_back(&body);
}

void PhysicsWorld::Remove(BodyState& body) {
    Leave(body);
    EraseOnce(_bodies, &body);
    Erase(_pendingBodies, &body);
    Erase(_bodiesToBuild, &body);
    body.Pending = false;
    body.World = nullptr;
}

void PhysicsWorld::Rebuild(BodyState& body) {
    if (body.InWorld) {
        body.Build(*_world, _gravity);
    }
}

void PhysicsWorld::Pend(ColliderState& collider) {
    if (!collider.Pending) {
        collider.Pending = true;
        _pendingColliders.push_back(&collider);
    }
}

// ---- Entering and leaving ----

// Bodies first, so that the colliders find them.
void PhysicsWorld::EnterPending() {
    for (std::size_t i = 0; i < _pendingBodies.size(); ++i) {
        Enter(*_pendingBodies[i]);
    }
    _pendingBodies.clear();
    for (std::size_t i = 0; i < _pendingColliders.size(); ++i) {
        Enter(*_pendingColliders[i]);
    }
    _pendingColliders.clear();
    for (BodyState* body : _bodiesToBuild) {
        body->Build(*_world, _gravity);
    }
    _bodiesToBuild.clear();
}

void PhysicsWorld::Enter(BodyState& body) {
    body.Pending = false;
    Rigidbody& rigidbody = body.GetRigidbody();
    if (IsBeingDestroyed(rigidbody)) {
        return;
    }
    body.InWorld = true;
    // Colliders below it that were static or rode a body further up now ride this one.
    for (Collider* collider : rigidbody.GetComponentsInChildren<Collider>()) {
        ColliderState& rider = collider->WorldState();
        if (rider.World == this && rider.Id != 0 && rider.Body != &body &&
            collider->AttachedRigidbody() == &rigidbody) {
            Rebuild(rider);
        }
    }
    _bodiesToBuild.push_back(&body);
}

void PhysicsWorld::Enter(ColliderState& collider) {
    collider.Pending = false;
    if (IsBeingDestroyed(collider.GetCollider())) {
        return;
    }
    BodyState* body = nullptr;
    if (Rigidbody* attached = collider.GetCollider().AttachedRigidbody()) {
        BodyState& state = attached->WorldState();
        if (state.World == this && state.InWorld) {
            body = &state;
        }
    }
    collider.Id = ++_nextId;
    collider.Body = body;
    if (body != nullptr) {
        body->Riders.push_back(&collider);
    }
    if (body != nullptr && !collider.GetCollider().IsTrigger()) {
        if (std::find(_bodiesToBuild.begin(), _bodiesToBuild.end(), body) == _bodiesToBuild.end()) {
            _bodiesToBuild.push_back(body);
        }
    } else {
        collider.BuildStandalone(*_world);
    }
}

void PhysicsWorld::Leave(ColliderState& collider) {
    if (collider.Id == 0) {
        return;
    }
    collider.Id = 0;
    _contacts->Forget(collider);
    // The body is built again without it before the collider can free its shape: when the shape
    // is in the body's compound (still, for a collider just made a trigger) or the collider is
    // solid (a trigger just made solid joins the compound at the next step).
    const bool rebuildBody = collider.InCompound() || !collider.GetCollider().IsTrigger();
    collider.RemoveStandalone(*_world);
    if (BodyState* body = std::exchange(collider.Body, nullptr)) {
        Erase(body->Riders, &collider);
        if (rebuildBody && body->InWorld) {
            body->Build(*_world, _gravity);
        }
    }
}

void PhysicsWorld::Leave(BodyState& body) {
    Erase(_bodiesToBuild, &body);
    if (!body.InWorld) {
        return;
    }
    body.InWorld = false;
    body.TakeOut(*_world);
    // Its colliders fall back to a body further up, or become static.
    const std::vector<ColliderState*> riders = body.Riders;
    for (ColliderState* collider : riders) {
        Rebuild(*collider);
    }
    body.Riders.clear();
}

void PhysicsWorld::Reshape(ColliderState& collider) {
    collider.BuildStandalone(*_world);
}

}  // namespace mm
