#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <stdexcept>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace mm {

// Out of line: the Bullet members are complete only here.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (_system != nullptr) {
        _system->Remove(*this);
    }
}

void Rigidbody::SetMass(float mass) {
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
    return _inWorld ? FromBullet(_body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    if (_inWorld) {
        _body->setLinearVelocity(ToBullet(velocity));
        _system->KeepAwake(*this);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return _inWorld ? FromBullet(_body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = velocity;
    if (_inWorld) {
        _body->setAngularVelocity(ToBullet(velocity));
        _system->KeepAwake(*this);
    }
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (_system == nullptr) {
        GetTransform().SetPosition(position);
        return;
    }
    _movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (_system == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    _moveRotation = rotation;
}

void Rigidbody::OnEnable() {
    if (auto* system = PhysicsSystem::Find()) {
        system->Add(*this);
    }
}

void Rigidbody::OnDisable() {
    if (_system != nullptr) {
        _system->Remove(*this);
    }
}

void Rigidbody::SettingsChanged() {
    if (_system != nullptr) {
        _system->Rebuild(*this);
    }
}

}  // namespace mm
