#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentCast.h"

namespace mm {

// Out of line: the Bullet members are complete only here.
Collider::Collider() = default;

Collider::~Collider() {
    if (_system != nullptr) {
        _system->Remove(*this);
    }
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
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
    if (_system != nullptr) {
        _system->Rebuild(*this);
    }
}

void Collider::OnEnable() {
    if (auto* system = PhysicsSystem::Find()) {
        system->Add(*this);
    }
}

void Collider::OnDisable() {
    if (_system != nullptr) {
        _system->Remove(*this);
    }
}

}  // namespace mm
