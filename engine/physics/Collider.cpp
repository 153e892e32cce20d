/*
 * Links a collider to the physics world and reports changed settings to it. Enabling adds its
 * state to the PhysicsSystem's world, if a system is found; setters and disabling then go through
 * the state's World pointer and do nothing when it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentCast.h"

namespace mm {

Collider::Collider() : _state(std::make_unique<ColliderState>(*this)) {}

// Its state leaves the world as it goes.
Collider::~Collider() = default;

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCollisionGroup(int group) {
    _collisionGroup = group;
    ShapeChanged();
}

void Collider::SetCollisionMask(int mask) {
    _collisionMask = mask;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Climbs from the collider's own object, so the nearest body wins; a disabled or inactive one
    // is passed over and the search goes on upwards.
    for (const SceneObject* object = &GetSceneObject(); object != nullptr;
         object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* body = ComponentCast<Rigidbody>(component.get());
            if (body != nullptr && body->IsActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* world = _state->World) {
        world->Rebuild(*_state);
    }
}

void Collider::OnEnable() {
    if (auto* system = PhysicsSystem::Find()) {
        system->World().Add(*_state);
    }
}

void Collider::OnDisable() {
    // Asks the world that holds the state, not PhysicsSystem::Find, which can return null.
    if (PhysicsWorld* world = _state->World) {
        world->Remove(*_state);
    }
}

}  // namespace mm
