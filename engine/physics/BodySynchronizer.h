#pragma once

namespace mm {

class PhysicsWorld;

// Keeps the world and the scene's transforms in step. Before a step, moved objects, kinematic
// bodies and move targets are pushed into the world, bodies first so that the colliders riding
// them are pushed where the body will be; what is marked for destruction leaves. As the step
// begins the bodies' velocities are noted for the impact speed of contacts; after it, dynamic
// bodies write their poses into their transforms.
class BodySynchronizer {
public:
    explicit BodySynchronizer(PhysicsWorld& world) : _world(&world) {}

    void Push();
    void RecordStepVelocities();
    void Pull();

private:
    PhysicsWorld* _world;
};

}  // namespace mm
