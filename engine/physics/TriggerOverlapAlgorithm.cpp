#include "engine/physics/TriggerOverlapAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <new>
#include <optional>

namespace mm {

namespace {

bool IsTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// Margins included: Bullet's shapes are their cores grown by the margin.
bool GjkOverlap(const btConvexShape& shape0, const btTransform& pose0, const btConvexShape& shape1,
                const btTransform& pose1) {
    const btVector3 guess = pose1.getOrigin() - pose0.getOrigin();
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&shape0, pose0, &shape1, pose1, guess, result)) {
        return result.distance <= shape0.getMargin() + shape1.getMargin();
    }
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) {
        return true;
    }
    // GJK gave up on a degenerate case: the full solver decides.
    return btGjkEpaSolver2::Penetration(&shape0, pose0, &shape1, pose1, guess, result);
}

// A sphere is its centre grown by its margin (the radius): against a box or another sphere the
// distance of the cores has a closed form, which is what GJK would approach.
std::optional<bool> SphereOverlap(const btConvexShape& sphere, const btVector3& centre,
                                  const btConvexShape& other, const btTransform& pose) {
    const btScalar reach = sphere.getMargin() + other.getMargin();
    switch (other.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return centre.distance2(pose.getOrigin()) <= reach * reach;
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 local = pose.invXform(centre);
            const btVector3& half =
                static_cast<const btBoxShape&>(other).getHalfExtentsWithoutMargin();
            btVector3 nearest = local;
            nearest.setMax(-half);
            nearest.setMin(half);
            return local.distance2(nearest) <= reach * reach;
        }
        default:
            return std::nullopt;
    }
}

bool Overlap(const btConvexShape& shape0, const btTransform& pose0, const btConvexShape& shape1,
             const btTransform& pose1) {
    std::optional<bool> overlap;
    if (shape0.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        overlap = SphereOverlap(shape0, pose0.getOrigin(), shape1, pose1);
    } else if (shape1.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        overlap = SphereOverlap(shape1, pose1.getOrigin(), shape0, pose0);
    }
    return overlap ? *overlap : GjkOverlap(shape0, pose0, shape1, pose1);
}

}  // namespace

bool TriggerOverlapAlgorithm::CreateFunc::Applies(const btCollisionObject& a,
                                                  const btCollisionObject& b) {
    return (IsTrigger(a) || IsTrigger(b)) && a.isStaticOrKinematicObject() &&
           b.isStaticOrKinematicObject();
}

btCollisionAlgorithm* TriggerOverlapAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    if (!Applies(*body0->getCollisionObject(), *body1->getCollisionObject())) {
        return _fallback
            ->getCollisionAlgorithmCreateFunc(body0->getCollisionShape()->getShapeType(),
                                              body1->getCollisionShape()->getShapeType())
            ->CreateCollisionAlgorithm(info, body0, body1);
    }
    // Bullet frees algorithms through the dispatcher's allocator; this one is no larger than
    // the algorithms that allocator is sized for.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info);
}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
    if (_manifold != nullptr) {
        m_dispatcher->releaseManifold(_manifold);
    }
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo&, btManifoldResult* result) {
    if (_manifold == nullptr) {
        _manifold =
            m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }
    _manifold->clearManifold();
    result->setPersistentManifold(_manifold);
    const auto& shape0 = *static_cast<const btConvexShape*>(body0->getCollisionShape());
    const auto& shape1 = *static_cast<const btConvexShape*>(body1->getCollisionShape());
    if (Overlap(shape0, body0->getWorldTransform(), shape1, body1->getWorldTransform())) {
        // A trigger report carries no contacts: the point only marks the overlap.
        result->addContactPoint(btVector3(0, 1, 0), body1->getWorldTransform().getOrigin(), 0);
    }
}

btScalar TriggerOverlapAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                        const btDispatcherInfo&,
                                                        btManifoldResult*) {
    return 1;
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (_manifold != nullptr) {
        manifolds.push_back(_manifold);
    }
}

}  // namespace mm
