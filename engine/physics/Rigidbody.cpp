/*
 * Keeps a body's settings in the component and hands velocities and pending moves to its
 * BodyState. Each settings change asks the registered world for a rebuild, which acts at once only
 * on a body that has entered; one still waiting is built when it enters.
 */
#include "engine/physics/Rigidbody.h"

#include <stdexcept>

#include "engine/physics/BodyState.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace mm {

Rigidbody::Rigidbody() : _state(std::make_unique<BodyState>(*this)) {}

// Its state leaves the world as it goes.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(mass > 0)) {
        throw std::invalid_argument("Rigidbody::SetMass: the mass must be greater than 0");
    }
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged();
}

Vector3 Rigidbody::Velocity() const {
    return _state->Velocity();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _state->SetVelocity(velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _state->AngularVelocity();
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _state->SetAngularVelocity(velocity);
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Being registered is enough, even while waiting to enter: the target is then stored, and a
    // later call replaces it.
    if (_state->World == nullptr) {
        GetTransform().SetPosition(position);
        return;
    }
    _state->MovePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (_state->World == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    _state->MoveRotation = rotation;
}

void Rigidbody::OnEnable() {
    // With no system found, World stays null, so moves go straight to the transform and settings
    // are merely stored.
    if (auto* system = PhysicsSystem::Find()) {
        system->World().Add(*_state);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = _state->World) {
        world->Remove(*_state);
    }
}

void Rigidbody::SettingsChanged() {
    if (PhysicsWorld* world = _state->World) {
        world->Rebuild(*_state);
    }
}

}  // namespace mm
