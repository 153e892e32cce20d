#include "engine/physics/OrderedContactSolver.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <array>
#include <utility>

namespace mm {

namespace {

// The broadphase numbers its proxies as objects enter the world, so the same objects entering
// in the same order get the same numbers.
int ProxyNumber(const btCollisionObject* object) {
    const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    return proxy != nullptr ? proxy->m_uniqueId : -1;
}

// Manifolds of one pair of compounds differ in the parts that touch; one without points
// gives the solver nothing, so where it goes does not matter.
std::array<int, 6> Key(const btPersistentManifold* manifold) {
    std::array<int, 6> key{
        ProxyNumber(manifold->getBody0()), ProxyNumber(manifold->getBody1()), -1, -1, -1, -1};
    if (manifold->getNumContacts() > 0) {
        const btManifoldPoint& point = manifold->getContactPoint(0);
        key[2] = point.m_partId0;
        key[3] = point.m_index0;
        key[4] = point.m_partId1;
        key[5] = point.m_index1;
    }
    return key;
}

}  // namespace

btScalar OrderedContactSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer, btDispatcher* dispatcher) {
    std::stable_sort(manifolds, manifolds + numManifolds,
                     [](const btPersistentManifold* a, const btPersistentManifold* b) {
                         return Key(a) < Key(b);
                     });
    return btSequentialImpulseConstraintSolver::solveGroup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer,
        dispatcher);
}

}  // namespace mm
