/*
 * Answers only whether two objects overlap, for pairs where at least one is a trigger and neither
 * is dynamic, and records a yes as a single contact point. The create function picks this
 * algorithm or passes the pair to the stock one. Each run tests the pair, or the trigger against
 * the children of a compound, and fills or clears one manifold per part. Parts hold their
 * manifolds between runs, which is how a lasting overlap is recognised.
 */
#include "engine/physics/TriggerOverlapAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <new>
#include <optional>

namespace mm {

namespace {

const btConvexShape& ConvexOf(const btCollisionShape& shape) {
    return static_cast<const btConvexShape&>(shape);
}

bool IsTrigger(const btCollisionObject& object) {
    return !object.hasContactResponse();
}

// Margins included: Bullet's shapes are their cores grown by the margin.
bool GjkOverlap(const btConvexShape& shape0, const btTransform& pose0, const btConvexShape& shape1,
                const btTransform& pose1) {
    const btVector3 guess = pose1.getOrigin() - pose0.getOrigin();
    btGjkEpaSolver2::sResults result;
    // False means either penetrating cores or a failed search, so the status has to be read next.
    // With margins of 0.04 each, cores 0.05 apart still overlap, as 0.05 <= 0.08.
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
            // Squares are compared to avoid a root, and touching counts: radii 0.5 and 1 at
            // distance 1.5 give 2.25 <= 2.25.
            return centre.distance2(pose.getOrigin()) <= reach * reach;
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 local = pose.invXform(centre);
            const btVector3& half =
                static_cast<const btBoxShape&>(other).getHalfExtentsWithoutMargin();
            // Clamping the centre to the core box yields the box point nearest to it. With half
            // extents of 1, a centre at (3, 0.5, 0) gives (1, 0.5, 0), a squared distance of 4. A
            // centre inside is its own nearest point, at distance 0, so it overlaps.
            btVector3 nearest = local;
            nearest.setMax(-half);
            nearest.setMin(half);
            return local.distance2(nearest) <= reach * reach;
        }
        default:
            // Empty means undecided, not apart: Overlap then turns to GJK.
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
    // A trigger paired with a dynamic body fails this test and goes to the fallback.
    return (IsTrigger(a) || IsTrigger(b)) && a.isStaticOrKinematicObject() &&
           b.isStaticOrKinematicObject();
}

btCollisionAlgorithm* TriggerOverlapAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    if (!Applies(*body0->getCollisionObject(), *body1->getCollisionObject())) {
        // The lookup goes to the configuration because the dispatcher's own table has this create
        // function registered for these shape types and would lead straight back here.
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
    // The manifolds come from the dispatcher, so they must be given back before the algorithm's
    // memory goes.
    ReleaseParts();
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo&, btManifoldResult* result) {
    // Triggers are never part of a compound: a compound is the other side.
    const bool otherIsFirst = body0->getCollisionShape()->isCompound();
    // With two plain shapes, body0 takes the trigger's role even if body1 is the real one; the
    // overlap test is symmetric, so the answer is the same.
    const btCollisionObjectWrapper* trigger = otherIsFirst ? body1 : body0;
    const btCollisionObjectWrapper* other = otherIsFirst ? body0 : body1;
    if (other->getCollisionShape()->isCompound()) {
        ProcessCompound(trigger, other, *result, otherIsFirst);
        return;
    }
    // Child indices start at 0, which leaves -1 free to stand for the whole object.
    Mark(PartFor(-1, body0, body1),
         Overlap(ConvexOf(*trigger->getCollisionShape()), trigger->getWorldTransform(),
                 ConvexOf(*other->getCollisionShape()), other->getWorldTransform()),
         *result, otherIsFirst);
}

void TriggerOverlapAlgorithm::ProcessCompound(const btCollisionObjectWrapper* trigger,
                                              const btCollisionObjectWrapper* other,
                                              btManifoldResult& result, bool otherIsFirst) {
    const auto& compound = static_cast<const btCompoundShape&>(*other->getCollisionShape());
    // Parts are keyed by child index, and a changed compound may have renumbered its children.
    // Dropping them all keeps an old manifold from being taken for another child's; overlaps that
    // go on get a new point.
    if (compound.getUpdateRevision() != _compoundRevision) {
        ReleaseParts();
        _compoundRevision = compound.getUpdateRevision();
    }
    for (Part& part : _parts) {
        part.Seen = false;
    }
    const btConvexShape& triggerShape = ConvexOf(*trigger->getCollisionShape());
    const btTransform& triggerPose = trigger->getWorldTransform();
    const btTransform& otherPose = other->getWorldTransform();
    const auto visit = [&](int child) {
        const btCollisionShape& shape = *compound.getChildShape(child);
        // ConvexOf casts without checking, so other shapes have to be turned away first.
        if (!shape.isConvex()) {
            return;
        }
        // Undoes the swap of trigger and other, so that the manifold names the bodies in the order
        // the pair came in.
        Part& part = PartFor(child, otherIsFirst ? other : trigger, otherIsFirst ? trigger : other);
        part.Seen = true;
        Mark(part,
             Overlap(ConvexOf(shape), otherPose * compound.getChildTransform(child), triggerShape,
                     triggerPose),
             result, otherIsFirst);
    };
    // The parts whose bounds meet the trigger's, in the compound's own space.
    btVector3 min;
    btVector3 max;
    triggerShape.getAabb(otherPose.inverse() * triggerPose, min, max);
    // A compound without a tree has each child tested directly, with no bounds check first.
    if (const btDbvt* tree = compound.getDynamicAabbTree()) {
        struct Leaves : btDbvt::ICollide {
            using btDbvt::ICollide::Process;
            // Bullet's compound stores the child's index in the leaf of its tree.
            void Process(const btDbvtNode* leaf) { (*Visit)(leaf->dataAsInt); }
            const decltype(visit)* Visit;
        } leaves;
        leaves.Visit = &visit;
        tree->collideTVNoStackAlloc(tree->m_root, btDbvtVolume::FromMM(min, max), _stack, leaves);
    } else {
        for (int child = 0; child < compound.getNumChildShapes(); ++child) {
            visit(child);
        }
    }
    for (Part& part : _parts) {
        // A child whose bounds no longer meet the trigger's is not visited, so Mark never runs for
        // it. Without this its old point would go on reporting an overlap.
        if (!part.Seen) {
            part.Manifold->clearManifold();
        }
    }
}

TriggerOverlapAlgorithm::Part& TriggerOverlapAlgorithm::PartFor(
    int child, const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1) {
    // Use the returned reference before asking for another part, since adding one may move the
    // rest.
    for (Part& part : _parts) {
        if (part.Child == child) {
            return part;
        }
    }
    _parts.push_back(
        {child,
         m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject()),
         false});
    return _parts.back();
}

// An overlap that goes on keeps the point it began with.
void TriggerOverlapAlgorithm::Mark(Part& part, bool overlap, btManifoldResult& result,
                                   bool otherIsFirst) const {
    if (!overlap) {
        part.Manifold->clearManifold();
        return;
    }
    if (part.Manifold->getNumContacts() > 0) {
        return;
    }
    // Has to come before addContactPoint, which writes into whichever manifold the result
    // currently holds.
    result.setPersistentManifold(part.Manifold);
    if (part.Child >= 0) {
        // The child index belongs to the compound's side, which is A when the compound came first
        // and B otherwise.
        if (otherIsFirst) {
            result.setShapeIdentifiersA(-1, part.Child);
        } else {
            result.setShapeIdentifiersB(-1, part.Child);
        }
    }
    // A trigger report carries no contacts: the point only marks the overlap.
    result.addContactPoint(btVector3(0, 1, 0),
                           result.getBody1Wrap()->getWorldTransform().getOrigin(), 0);
}

void TriggerOverlapAlgorithm::ReleaseParts() {
    for (const Part& part : _parts) {
        m_dispatcher->releaseManifold(part.Manifold);
    }
    // Clearing the list keeps released manifolds from being reused or released twice, as both
    // ProcessCompound and the destructor come through here.
    _parts.clear();
}

btScalar TriggerOverlapAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                        const btDispatcherInfo&,
                                                        btManifoldResult*) {
    // A fraction of 1 lets the objects travel their whole motion: this algorithm never reports an
    // earlier impact.
    return 1;
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    // Manifolds emptied because nothing overlaps are listed too, so a reader must go by their
    // number of contacts.
    for (const Part& part : _parts) {
        manifolds.push_back(part.Manifold);
    }
}

}  // namespace mm
