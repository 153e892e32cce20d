#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include <vector>

class btCollisionConfiguration;
class btCollisionObject;
class btPersistentManifold;

namespace mm {

// Narrow phase of a pair in which one side is a trigger and neither moves as a dynamic body. A
// trigger report says only that two colliders overlap, and these pairs push nothing, so a GJK
// distance between the shapes decides it (closed forms for spheres): no penetration depth, no
// contact points to keep up. The other side may be a body's compound shape; each of its parts
// that the trigger overlaps (margins included) holds one point in a manifold of its own, which
// stays as it is while the overlap lasts. Pairs with a dynamic body keep Bullet's own
// algorithms, so the contacts a moving body makes are found exactly as before.
class TriggerOverlapAlgorithm final : public btCollisionAlgorithm {
public:
    // Chooses this algorithm for the pairs above and Bullet's configured one for every other.
    class CreateFunc final : public btCollisionAlgorithmCreateFunc {
    public:
        explicit CreateFunc(btCollisionConfiguration& fallback) : _fallback(&fallback) {}

        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
            const btCollisionObjectWrapper* body1) override;

        // Whether a pair of these objects is decided by overlap alone.
        static bool Applies(const btCollisionObject& a, const btCollisionObject& b);

    private:
        btCollisionConfiguration* _fallback;
    };

    explicit TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}
    TriggerOverlapAlgorithm(const TriggerOverlapAlgorithm&) = delete;
    TriggerOverlapAlgorithm& operator=(const TriggerOverlapAlgorithm&) = delete;
    ~TriggerOverlapAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                   const btDispatcherInfo& dispatchInfo,
                                   btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    // A part of the other side: one child of its compound shape, or -1 for the whole of it.
    struct Part {
        int Child;
        btPersistentManifold* Manifold;
        bool Seen;
    };

    void ProcessCompound(const btCollisionObjectWrapper* trigger,
                         const btCollisionObjectWrapper* other, btManifoldResult& result,
                         bool otherIsFirst);
    Part& PartFor(int child, const btCollisionObjectWrapper* body0,
                  const btCollisionObjectWrapper* body1);
    void Mark(Part& part, bool overlap, btManifoldResult& result, bool otherIsFirst) const;
    void ReleaseParts();

    std::vector<Part> _parts;
    int _compoundRevision = -1;
    btAlignedObjectArray<const btDbvtNode*> _stack;
};

}  // namespace mm
