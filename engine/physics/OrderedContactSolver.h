#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace mm {

// Bullet's sequential impulse solver, fed the contacts of a step in an order of their own: by
// the pair of objects and the parts that touch, rather than by where their manifolds happen to
// sit in the dispatcher. That order follows every pair that ever met (triggers included), so
// without this a pair that reports nothing could still shift the solver's rounding and, over a
// run, where a body ends up.
class OrderedContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;
};

}  // namespace mm
