#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionConfiguration;
class btCollisionObject;
class btPersistentManifold;

namespace mm {

// Narrow phase of a convex pair in which one side is a trigger and neither moves as a dynamic
// body. A trigger report says only that two colliders overlap, and these pairs push nothing, so
// a GJK distance between the shapes decides it: no penetration depth (EPA), no persistent
// contacts. Each step the pair's manifold holds one point while the shapes overlap (margins
// included) and none otherwise. Pairs with a dynamic body keep Bullet's own algorithms, so the
// contacts a moving body makes are found exactly as before.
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
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace mm
