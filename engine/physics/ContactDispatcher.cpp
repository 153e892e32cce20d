#include "engine/physics/ContactDispatcher.h"

#include <utility>

#include "engine/physics/BodyState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/LogCurrentException.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// Still the collider that met: it may have left the world in an earlier callback.
bool IsPresent(const ColliderState* collider, std::uint64_t id) {
    return collider != nullptr && collider->Id == id &&
           !PhysicsWorld::IsBeingDestroyed(collider->GetCollider());
}

Rigidbody* RigidbodyOf(const ColliderState& collider) {
    return collider.Body != nullptr ? &collider.Body->GetRigidbody() : nullptr;
}

}  // namespace

void ContactDispatcher::Deliver(std::span<const ContactEvent> events) {
    for (const ContactEvent& event : events) {
        Deliver(event);
    }
}

void ContactDispatcher::Deliver(const ContactEvent& event) {
    if (event.A == nullptr) {
        return;
    }
    DeliverTo(event.A, event.IdA, event.B, event.IdB, event.Type, event.Contacts,
              event.RelativeVelocity);
    _flipped.assign(event.Contacts.begin(), event.Contacts.end());
    for (ContactPoint& contact : _flipped) {
        contact.Normal = -contact.Normal;
        std::swap(contact.ThisCollider, contact.OtherCollider);
    }
    DeliverTo(event.B, event.IdB, event.A, event.IdA, event.Type, _flipped,
              -event.RelativeVelocity);
}

// No collider is freed while contacts are delivered (destruction waits for the end of the frame),
// but one may leave the world: its id then no longer matches.
void ContactDispatcher::DeliverTo(ColliderState* receiver, std::uint64_t receiverId,
                                  ColliderState* other, std::uint64_t otherId,
                                  ContactEvent::Kind kind, std::span<const ContactPoint> contacts,
                                  const Vector3& relativeVelocity) {
    if (!IsPresent(receiver, receiverId) || !IsPresent(other, otherId)) {
        return;
    }
    Collider& self = receiver->GetCollider();
    Collider& otherCollider = other->GetCollider();
    Ref<SceneObject> targets[2] = {Ref<SceneObject>(self.GetSceneObject()), {}};
    if (const Rigidbody* body = RigidbodyOf(*receiver);
        body != nullptr && &body->GetSceneObject() != &self.GetSceneObject()) {
        targets[1] = Ref<SceneObject>(body->GetSceneObject());
    }
    const bool trigger = self.IsTrigger() || otherCollider.IsTrigger();
    const Collision collision(otherCollider, RigidbodyOf(*other), contacts, relativeVelocity);
    for (const Ref<SceneObject>& target : targets) {
        // Callbacks may add components, deactivate or destroy: look again before each call.
        for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
            if (!IsPresent(receiver, receiverId) || !IsPresent(other, otherId)) {
                return;
            }
            Component& component = *target->Components()[i];
            if (component.IsActiveAndEnabled()) {
                Call(component, kind, trigger, otherCollider, collision);
            }
        }
    }
}

void ContactDispatcher::Call(Component& component, ContactEvent::Kind kind, bool trigger,
                             Collider& other, const Collision& collision) {
    try {
        if (trigger) {
            if (kind == ContactEvent::Kind::Enter) {
                component.OnTriggerEnter(other);
            } else if (kind == ContactEvent::Kind::Exit) {
                component.OnTriggerExit(other);
            }
        } else if (kind == ContactEvent::Kind::Enter) {
            component.OnCollisionEnter(collision);
        } else if (kind == ContactEvent::Kind::Stay) {
            component.OnCollisionStay(collision);
        } else {
            component.OnCollisionExit(collision);
        }
    } catch (...) {
        LogCurrentException(component.ToString());
    }
}

}  // namespace mm
