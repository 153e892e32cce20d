#include "engine/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

#include "engine/core/LogCurrentException.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlapAlgorithm.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// Kept in each Bullet object's user index; its user pointer is the rigid body it moves with.
enum BodyKind : int { StaticSolid = 1, StaticTrigger, KinematicSolid, DynamicSolid, BodyTrigger };

bool IsTrigger(int kind) {
    return kind == StaticTrigger || kind == BodyTrigger;
}

bool MovesWithBody(int kind) {
    return kind != StaticSolid && kind != StaticTrigger;
}

// A body whose colliders are all triggers has an empty shape of its own: it meets nothing.
bool HasNoShape(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->isCompound() &&
           static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == 0;
}

bool PairTakesPart(const btCollisionObject& a, const btCollisionObject& b) {
    const int kindA = a.getUserIndex();
    const int kindB = b.getUserIndex();
    if ((!MovesWithBody(kindA) && !MovesWithBody(kindB)) || HasNoShape(a) || HasNoShape(b)) {
        return false;
    }
    if (a.getUserPointer() != nullptr && a.getUserPointer() == b.getUserPointer()) {
        return false;
    }
    return IsTrigger(kindA) || IsTrigger(kindB) || kindA == DynamicSolid || kindB == DynamicSolid;
}

// Decides pairs in the broadphase, so that pairs that report nothing cost nothing.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return PairTakesPart(*static_cast<const btCollisionObject*>(a->m_clientObject),
                             *static_cast<const btCollisionObject*>(b->m_clientObject));
    }
};

Collider* ColliderAt(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

// Destroy takes effect at the end of the frame; a marked collider already leaves the world.
bool IsBeingDestroyed(const Component& component) {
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

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Vector3 ShapeCentre(const Collider& collider) {
    return collider.GetTransform().TransformPoint(collider.Center());
}

// Bullet runs the narrow phase of a pair only while one side is awake, and keeps the contacts of
// two sleepers as they were: what it would find again for the same poses. So a kinematic body or
// a collider without a dynamic body is awake only in the steps in which it is built or moves,
// and a kinematic body one step longer, in which Bullet brings its velocity to that of standing
// still (it does so only for awake bodies).
constexpr int ColliderAwakeSteps = 1;
constexpr int KinematicAwakeSteps = 2;

void UpdateActivation(btCollisionObject& object, int& awakeSteps) {
    object.forceActivationState(awakeSteps > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    awakeSteps = std::max(awakeSteps - 1, 0);
}

template <class T>
void Erase(std::vector<T*>& items, T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : _pairFilter(std::make_unique<PairFilter>()),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _triggerOverlap(std::make_unique<TriggerOverlapAlgorithm::CreateFunc>(*_configuration)),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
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
            static_cast<PhysicsSystem*>(world->getWorldUserInfo())->RecordStepVelocities();
        },
        this, true);
}

PhysicsSystem::~PhysicsSystem() {
    for (Rigidbody* body : _bodies) {
        Leave(*body);
        body->_system = nullptr;
        body->_pending = false;
    }
    for (Collider* collider : _colliders) {
        Leave(*collider);
        collider->_system = nullptr;
        collider->_pending = false;
    }
}

PhysicsSystem* PhysicsSystem::Find() {
    return Engine::Exists() ? Engine::Current().GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    for (Rigidbody* body : _bodies) {
        if (body->_inWorld && body->_useGravity) {
            body->_body->setGravity(ToBullet(gravity));
        }
    }
}

void PhysicsSystem::FixedStep() {
    ++_steps;
    EnterPending();
    PushBodies();
    PushColliders();
    // Our own accumulator drives the steps: exactly one internal step per call.
    _world->stepSimulation(Time::FixedDeltaTime, 1, Time::FixedDeltaTime);
    PullBodies();
    GatherTouches();
    ReportTouches();
    _previous.swap(_touches);
}

// ---- Membership ----

void PhysicsSystem::Add(Collider& collider) {
    if (collider._system == this) {
        return;
    }
    collider._system = this;
    _colliders.push_back(&collider);
    Pend(collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    Leave(collider);
    Erase(_colliders, &collider);
    Erase(_pendingColliders, &collider);
    collider._pending = false;
    collider._system = nullptr;
}

void PhysicsSystem::Rebuild(Collider& collider) {
    Leave(collider);
    Pend(collider);
}

void PhysicsSystem::Add(Rigidbody& body) {
    if (body._system == this) {
        return;
    }
    body._system = this;
    _bodies.push_back(&body);
    body._pending = true;
    _pendingBodies.push_back(&body);
}

void PhysicsSystem::Remove(Rigidbody& body) {
    Leave(body);
    Erase(_bodies, &body);
    Erase(_pendingBodies, &body);
    Erase(_bodiesToBuild, &body);
    body._pending = false;
    body._system = nullptr;
}

void PhysicsSystem::Rebuild(Rigidbody& body) {
    if (body._inWorld) {
        BuildBody(body);
    }
}

void PhysicsSystem::KeepAwake(Rigidbody& body) {
    body._awakeSteps = KinematicAwakeSteps;
}

void PhysicsSystem::Pend(Collider& collider) {
    if (!collider._pending) {
        collider._pending = true;
        _pendingColliders.push_back(&collider);
    }
}

// Bodies first, so that the colliders find them.
void PhysicsSystem::EnterPending() {
    for (std::size_t i = 0; i < _pendingBodies.size(); ++i) {
        Enter(*_pendingBodies[i]);
    }
    _pendingBodies.clear();
    for (std::size_t i = 0; i < _pendingColliders.size(); ++i) {
        Enter(*_pendingColliders[i]);
    }
    _pendingColliders.clear();
    for (Rigidbody* body : _bodiesToBuild) {
        BuildBody(*body);
    }
    _bodiesToBuild.clear();
}

void PhysicsSystem::Enter(Rigidbody& body) {
    body._pending = false;
    if (IsBeingDestroyed(body)) {
        return;
    }
    body._inWorld = true;
    // Colliders below it that were static or rode a body further up now ride this one.
    for (Collider* collider : body.GetComponentsInChildren<Collider>()) {
        if (collider->_system == this && collider->_worldId != 0 && collider->_body != &body &&
            collider->AttachedRigidbody() == &body) {
            Rebuild(*collider);
        }
    }
    _bodiesToBuild.push_back(&body);
}

void PhysicsSystem::Enter(Collider& collider) {
    collider._pending = false;
    if (IsBeingDestroyed(collider)) {
        return;
    }
    Rigidbody* body = collider.AttachedRigidbody();
    if (body != nullptr && (body->_system != this || !body->_inWorld)) {
        body = nullptr;
    }
    collider._worldId = ++_nextId;
    collider._body = body;
    if (body != nullptr) {
        body->_colliders.push_back(&collider);
    }
    if (body != nullptr && !collider._isTrigger) {
        if (std::find(_bodiesToBuild.begin(), _bodiesToBuild.end(), body) == _bodiesToBuild.end()) {
            _bodiesToBuild.push_back(body);
        }
    } else {
        BuildStandalone(collider);
    }
}

void PhysicsSystem::Leave(Collider& collider) {
    if (collider._worldId == 0) {
        return;
    }
    collider._worldId = 0;
    ForgetTouches(collider);
    btCollisionObject* standalone = collider._standalone.get();
    if (standalone != nullptr && standalone->getBroadphaseHandle() != nullptr) {
        _world->removeCollisionObject(standalone);
    }
    if (Rigidbody* body = std::exchange(collider._body, nullptr)) {
        Erase(body->_colliders, &collider);
        // Its shape must leave the body's compound before the collider can free it.
        if (!collider._isTrigger && body->_inWorld) {
            BuildBody(*body);
        }
    }
}

void PhysicsSystem::Leave(Rigidbody& body) {
    Erase(_bodiesToBuild, &body);
    if (!body._inWorld) {
        return;
    }
    body._inWorld = false;
    TakeOut(body);
    // Its colliders fall back to a body further up, or become static.
    const std::vector<Collider*> riders = body._colliders;
    for (Collider* collider : riders) {
        Rebuild(*collider);
    }
    body._colliders.clear();
}

void PhysicsSystem::BuildStandalone(Collider& collider) {
    const Transform& transform = collider.GetTransform();
    collider._shape = collider.CreateShape(Abs(transform.LossyScale()));
    collider._shape->setUserPointer(&collider);
    if (collider._standalone == nullptr) {
        collider._standalone = std::make_unique<btCollisionObject>();
    }
    btCollisionObject& object = *collider._standalone;
    object.setCollisionShape(collider._shape.get());
    Rigidbody* body = collider._body;
    object.setUserPointer(body);
    int kind = StaticSolid;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider._isTrigger) {
        kind = body != nullptr ? BodyTrigger : StaticTrigger;
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setUserIndex(kind);
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
    collider._awakeSteps = ColliderAwakeSteps;
    object.setWorldTransform(ToBullet(ShapeCentre(collider), transform.Rotation()));
    _world->addCollisionObject(&object);
    collider._syncedPosition = transform.Position();
    collider._syncedRotation = transform.Rotation();
    collider._syncedScale = transform.LossyScale();
}

// Its velocities are kept for when it comes back.
void PhysicsSystem::TakeOut(Rigidbody& body) {
    if (body._body == nullptr) {
        return;
    }
    body._velocity = FromBullet(body._body->getLinearVelocity());
    body._angularVelocity = FromBullet(body._body->getAngularVelocity());
    if (body._body->isInWorld()) {
        _world->removeRigidBody(body._body.get());
    }
}

void PhysicsSystem::BuildBody(Rigidbody& body) {
    TakeOut(body);
    const Transform& transform = body.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const btTransform toBody = ToBullet(position, rotation).inverse();

    auto compound = std::make_unique<btCompoundShape>();
    for (Collider* collider : body._colliders) {
        if (collider->_isTrigger) {
            continue;
        }
        const Transform& own = collider->GetTransform();
        collider->_shape = collider->CreateShape(Abs(own.LossyScale()));
        collider->_shape->setUserPointer(collider);
        compound->addChildShape(toBody * ToBullet(ShapeCentre(*collider), own.Rotation()),
                                collider->_shape.get());
    }
    if (body._body == nullptr) {
        body._body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, compound.get()));
    }
    btRigidBody& rigid = *body._body;
    rigid.setCollisionShape(compound.get());
    body._compound = std::move(compound);

    const float mass = body._isKinematic ? 0.0f : body._mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && body._compound->getNumChildShapes() > 0) {
        body._compound->calculateLocalInertia(mass, inertia);
    }
    rigid.setMassProps(mass, inertia);
    rigid.setUserPointer(&body);
    rigid.setUserIndex(body._isKinematic ? KinematicSolid : DynamicSolid);
    rigid.setCollisionFlags(body._isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    body._awakeSteps = KinematicAwakeSteps;
    rigid.setFlags(body._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(body._useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    const auto frozen = [&body](RigidbodyConstraints axis) {
        return HasFlag(body._constraints, axis) ? 0.0f : 1.0f;
    };
    rigid.setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                     frozen(RigidbodyConstraints::FreezeRotationY),
                                     frozen(RigidbodyConstraints::FreezeRotationZ)));
    const btTransform pose = ToBullet(position, rotation);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rigid.setLinearVelocity(ToBullet(body._velocity));
    rigid.setAngularVelocity(ToBullet(body._angularVelocity));
    rigid.updateInertiaTensor();
    // A kinematic body whose colliders are all triggers meets nothing and nothing moves it: the
    // world would only refresh its bounds every step. PushBodies keeps its velocity as the
    // world does.
    if (!body._isKinematic || body._compound->getNumChildShapes() > 0) {
        _world->addRigidBody(&rigid);
    }
    body._syncedPosition = position;
    body._syncedRotation = rotation;
}

// ---- The step ----

// Kinematic and moved bodies write their transforms before the step, so that the colliders
// riding them are pushed where the body will be.
void PhysicsSystem::PushBodies() {
    for (Rigidbody* body : _bodies) {
        if (!body->_inWorld) {
            continue;
        }
        if (IsBeingDestroyed(*body)) {
            Leave(*body);
            continue;
        }
        Transform& transform = body->GetTransform();
        btRigidBody& rigid = *body->_body;
        const bool teleported = transform.Position() != body->_syncedPosition ||
                                transform.Rotation() != body->_syncedRotation;
        if (teleported) {
            const btTransform pose = ToBullet(transform.Position(), transform.Rotation());
            rigid.setWorldTransform(pose);
            rigid.setInterpolationWorldTransform(pose);
        }
        const bool moved = body->_movePosition || body->_moveRotation;
        if (moved) {
            transform.SetPositionAndRotation(body->_movePosition.value_or(transform.Position()),
                                             body->_moveRotation.value_or(transform.Rotation()));
            const btTransform target = ToBullet(transform.Position(), transform.Rotation());
            rigid.setWorldTransform(target);
            // A kinematic body's velocity comes from the way it travels during the step.
            if (!body->_isKinematic) {
                rigid.setInterpolationWorldTransform(target);
            }
            body->_movePosition.reset();
            body->_moveRotation.reset();
        }
        body->_syncedPosition = transform.Position();
        body->_syncedRotation = transform.Rotation();
        if (body->_isKinematic) {
            if (teleported || moved) {
                body->_awakeSteps = KinematicAwakeSteps;
            }
            UpdateActivation(rigid, body->_awakeSteps);
            if (!rigid.isInWorld() && rigid.isActive()) {
                rigid.saveKinematicState(Time::FixedDeltaTime);
            }
        }
    }
}

void PhysicsSystem::PushColliders() {
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider& collider = *_colliders[i];
        btCollisionObject* object = collider._standalone.get();
        if (collider._worldId == 0 || object == nullptr ||
            object->getBroadphaseHandle() == nullptr) {
            continue;
        }
        if (IsBeingDestroyed(collider)) {
            Leave(collider);
            continue;
        }
        const Transform& transform = collider.GetTransform();
        const Vector3 position = transform.Position();
        const Quaternion rotation = transform.Rotation();
        if (transform.LossyScale() != collider._syncedScale) {
            _world->removeCollisionObject(object);
            BuildStandalone(collider);
            continue;
        }
        if (position != collider._syncedPosition || rotation != collider._syncedRotation) {
            // Awake in this step, so the world refreshes its bounds.
            object->setWorldTransform(ToBullet(ShapeCentre(collider), rotation));
            collider._syncedPosition = position;
            collider._syncedRotation = rotation;
            collider._awakeSteps = ColliderAwakeSteps;
        }
        UpdateActivation(*object, collider._awakeSteps);
    }
}

void PhysicsSystem::PullBodies() {
    for (Rigidbody* body : _bodies) {
        if (!body->_inWorld || body->_isKinematic) {
            continue;
        }
        const btTransform& pose = body->_body->getWorldTransform();
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()),
                                         FromBullet(pose.getRotation()));
        body->_syncedPosition = transform.Position();
        body->_syncedRotation = transform.Rotation();
    }
}

// Called by Bullet at the start of the internal step: kinematic velocities are known and the
// solver has not yet changed anything.
void PhysicsSystem::RecordStepVelocities() {
    for (Rigidbody* body : _bodies) {
        if (body->_inWorld) {
            body->_stepLinearVelocity = FromBullet(body->_body->getLinearVelocity());
            body->_stepAngularVelocity = FromBullet(body->_body->getAngularVelocity());
            body->_stepCentre = FromBullet(body->_body->getCenterOfMassPosition());
        }
    }
}

// ---- Contacts ----

void PhysicsSystem::GatherTouches() {
    _hits.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() <= 0) {
                AddHit(manifold, point);
            }
        }
    }
    SortHits();
    _contacts.clear();
    _touches.clear();
    for (const std::uint32_t index : _hitOrder) {
        const Hit& hit = _hits[index];
        if (_touches.empty() || _touches.back().IdA != hit.IdA || _touches.back().IdB != hit.IdB) {
            StartTouch(hit);
        }
        // Trigger reports carry no contacts.
        if (!_touches.back().Trigger) {
            _contacts.push_back(ContactOf(hit));
            ++_touches.back().ContactCount;
        }
    }
}

void PhysicsSystem::AddHit(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    Collider* a = ColliderAt(*manifold.getBody0(), point.m_index0);
    Collider* b = ColliderAt(*manifold.getBody1(), point.m_index1);
    if (a == nullptr || b == nullptr || a == b || a->_worldId == 0 || b->_worldId == 0) {
        return;
    }
    const bool flipped = a->_worldId > b->_worldId;
    if (flipped) {
        std::swap(a, b);
    }
    _hits.push_back({a->_worldId, b->_worldId, a, b, &point, flipped});
}

// By pair, and within a pair in the order Bullet gave the contacts. While no contact begins or
// ends the hits come in the same order step after step, so the order that sorts them is kept.
void PhysicsSystem::SortHits() {
    const auto asBefore = [this] {
        if (_hits.size() != _hitPairs.size()) {
            return false;
        }
        for (std::size_t i = 0; i < _hits.size(); ++i) {
            if (_hits[i].IdA != _hitPairs[i].first || _hits[i].IdB != _hitPairs[i].second) {
                return false;
            }
        }
        return true;
    };
    if (asBefore()) {
        return;
    }
    _hitPairs.clear();
    for (const Hit& hit : _hits) {
        _hitPairs.emplace_back(hit.IdA, hit.IdB);
    }
    _hitOrder.resize(_hits.size());
    std::iota(_hitOrder.begin(), _hitOrder.end(), 0u);
    std::sort(_hitOrder.begin(), _hitOrder.end(), [this](std::uint32_t x, std::uint32_t y) {
        return std::tie(_hitPairs[x], x) < std::tie(_hitPairs[y], y);
    });
}

void PhysicsSystem::StartTouch(const Hit& hit) {
    Touch touch;
    touch.A = hit.A;
    touch.B = hit.B;
    hit.A->_touchedStep = _steps;
    hit.B->_touchedStep = _steps;
    touch.IdA = hit.IdA;
    touch.IdB = hit.IdB;
    touch.Trigger = hit.A->_isTrigger || hit.B->_isTrigger;
    touch.FirstContact = _contacts.size();
    if (!touch.Trigger) {
        const Vector3 at = ContactOf(hit).Point;
        touch.RelativeVelocity = VelocityAt(*hit.B, at) - VelocityAt(*hit.A, at);
    }
    _touches.push_back(touch);
}

// The point as A sees it: Bullet's normal points from its second body into its first.
ContactPoint PhysicsSystem::ContactOf(const Hit& hit) {
    const btManifoldPoint& point = *hit.Point;
    ContactPoint contact;
    contact.Point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    contact.Normal = FromBullet(hit.Flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
    contact.Separation = point.getDistance();
    contact.ThisCollider = hit.A;
    contact.OtherCollider = hit.B;
    return contact;
}

Vector3 PhysicsSystem::VelocityAt(const Collider& collider, const Vector3& point) const {
    const Rigidbody* body = collider._body;
    if (body == nullptr) {
        return Vector3::zero();
    }
    return body->_stepLinearVelocity +
           Vector3::Cross(body->_stepAngularVelocity, point - body->_stepCentre);
}

// Both lists are sorted by their pair of ids.
void PhysicsSystem::ReportTouches() {
    const std::vector<Touch>& previous = _previous;
    const auto key = [](const Touch& touch) { return std::tie(touch.IdA, touch.IdB); };
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < previous.size() || now < _touches.size()) {
        if (now == _touches.size() ||
            (before < previous.size() && key(previous[before]) < key(_touches[now]))) {
            Deliver(previous[before++], ReportKind::Exit);
        } else if (before == previous.size() || key(_touches[now]) < key(previous[before])) {
            Deliver(_touches[now++], ReportKind::Enter);
        } else {
            if (!_touches[now].Trigger) {
                Deliver(_touches[now], ReportKind::Stay);
            }
            ++before;
            ++now;
        }
    }
}

// Touches outlive a step (the next one compares with them), colliders may not. Only the touches
// of the latest step are read again, so a collider found in none of them has nothing to clear.
void PhysicsSystem::ForgetTouches(const Collider& collider) {
    if (collider._touchedStep < _steps) {
        return;
    }
    for (std::vector<Touch>* touches : {&_touches, &_previous}) {
        for (Touch& touch : *touches) {
            if (touch.A == &collider || touch.B == &collider) {
                touch.A = nullptr;
                touch.B = nullptr;
            }
        }
    }
}

void PhysicsSystem::Deliver(const Touch& touch, PhysicsSystem::ReportKind report) {
    if (touch.A == nullptr) {
        return;
    }
    std::span<const ContactPoint> contacts;
    if (report != ReportKind::Exit) {
        contacts = std::span<const ContactPoint>(_contacts).subspan(touch.FirstContact,
                                                                    touch.ContactCount);
    }
    DeliverTo(touch.A, touch.IdA, touch.B, touch.IdB, report, contacts, touch.RelativeVelocity);
    _flipped.assign(contacts.begin(), contacts.end());
    for (ContactPoint& contact : _flipped) {
        contact.Normal = -contact.Normal;
        std::swap(contact.ThisCollider, contact.OtherCollider);
    }
    DeliverTo(touch.B, touch.IdB, touch.A, touch.IdA, report, _flipped, -touch.RelativeVelocity);
}

// No collider is freed while contacts are delivered (destruction waits for the end of the frame),
// but one may leave the world: its id then no longer matches.
void PhysicsSystem::DeliverTo(Collider* receiver, std::uint64_t receiverId, Collider* other,
                              std::uint64_t otherId, PhysicsSystem::ReportKind report,
                              std::span<const ContactPoint> contacts,
                              const Vector3& relativeVelocity) {
    const auto present = [](const Collider* collider, std::uint64_t id) {
        return collider != nullptr && collider->_worldId == id && !IsBeingDestroyed(*collider);
    };
    if (!present(receiver, receiverId) || !present(other, otherId)) {
        return;
    }
    Collider& self = *receiver;
    Ref<SceneObject> targets[2] = {Ref<SceneObject>(self.GetSceneObject()), {}};
    if (self._body != nullptr && &self._body->GetSceneObject() != &self.GetSceneObject()) {
        targets[1] = Ref<SceneObject>(self._body->GetSceneObject());
    }
    const bool trigger = self._isTrigger || other->_isTrigger;
    const Collision collision(*other, other->_body, contacts, relativeVelocity);
    for (const Ref<SceneObject>& target : targets) {
        // Callbacks may add components, deactivate or destroy: look again before each call.
        for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
            if (!present(receiver, receiverId) || !present(other, otherId)) {
                return;
            }
            Component& component = *target->Components()[i];
            if (component.IsActiveAndEnabled()) {
                Call(component, report, trigger, *other, collision);
            }
        }
    }
}

void PhysicsSystem::Call(Component& component, PhysicsSystem::ReportKind report, bool trigger,
                         Collider& other, const Collision& collision) {
    try {
        if (trigger) {
            if (report == ReportKind::Enter) {
                component.OnTriggerEnter(other);
            } else if (report == ReportKind::Exit) {
                component.OnTriggerExit(other);
            }
        } else if (report == ReportKind::Enter) {
            component.OnCollisionEnter(collision);
        } else if (report == ReportKind::Stay) {
            component.OnCollisionStay(collision);
        } else {
            component.OnCollisionExit(collision);
        }
    } catch (...) {
        LogCurrentException(component.ToString());
    }
}

}  // namespace mm
