/*
 * Runs each fixed step as one ordered pass over shared contact and world state, recording body
 * velocities before the solver can change them.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/loop/Engine.h"

namespace mm {

PhysicsSystem::PhysicsSystem() : _world(_contacts), _bodies(_world) {}

PhysicsSystem* PhysicsSystem::Find() {
    return Engine::FindSystem<PhysicsSystem>();
}

void PhysicsSystem::FixedStep() {
    _world.EnterPending();
    _bodies.Push();
    _world.Step([this] { _bodies.RecordStepVelocities(); });
    _bodies.Pull();
    _dispatcher.Deliver(_contacts.Track(_world.Dispatcher()));
}

}  // namespace mm
