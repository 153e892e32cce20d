#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

namespace mm {

// Bullet runs the narrow phase of a pair only while one side is awake, and keeps the contacts of
// two sleepers as they were: what it would find again for the same poses. So a kinematic body or
// a collider without a dynamic body is awake only in the steps in which it is built or moves,
// and a kinematic body one step longer, in which Bullet brings its velocity to that of standing
// still (it does so only for awake bodies).
class Activation {
public:
    static constexpr int ColliderSteps = 1;
    static constexpr int KinematicSteps = 2;

    // `awakeSteps`: the steps it stays awake after being built or moved.
    explicit Activation(int awakeSteps) : _awakeSteps(awakeSteps) {}

    // Built or moved: awake in the coming steps.
    void WakeUp() { _stepsLeft = _awakeSteps; }
    // Before a step: keeps the object awake in it, or lets it sleep.
    void Apply(btCollisionObject& object) {
        const int state = _stepsLeft > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
        // Written only when it changes: most objects sleep step after step.
        if (object.getActivationState() != state) {
            object.forceActivationState(state);
        }
        _stepsLeft = std::max(_stepsLeft - 1, 0);
    }

private:
    int _awakeSteps;
    int _stepsLeft = 0;
};

}  // namespace mm
