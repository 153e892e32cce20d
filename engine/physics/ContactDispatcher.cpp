/*
 * Turns contact events into component callbacks. Each event goes first to A's side, then, with
 * normals, colliders and velocity reversed, to B's. DeliverTo picks the objects to tell and walks
 * their components, and Call chooses the callback and catches what it throws. Since any callback
 * may change the scene, the presence of both colliders is tested again before each call.
 */
#include "engine/physics/ContactDispatcher.h"

#include <utility>

#include "engine/core/LogCurrentException.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace mm {

namespace {

// Still the collider that met: it may have left the world in an earlier callback.
bool IsPresent(const ColliderState* collider, std::uint64_t id) {
    // The id is new on every entry, so a collider that left and came back within a callback does
    // not match either.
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
    // The tracker clears A and B together, so testing A is enough.
    if (event.A == nullptr) {
        return;
    }
    DeliverTo(event, false, event.Contacts);
    // A copy, because the event's contacts are a read-only view. The member vector keeps its
    // capacity from one event to the next.
    _flipped.assign(event.Contacts.begin(), event.Contacts.end());
    for (ContactPoint& contact : _flipped) {
        contact.Normal = -contact.Normal;
        std::swap(contact.ThisCollider, contact.OtherCollider);
    }
    // DeliverTo tests presence afresh, so B hears nothing if a callback on A's side took either
    // collider out of the world.
    DeliverTo(event, true, _flipped);
}

// No collider is freed while contacts are delivered (destruction waits for the end of the frame),
// but one may leave the world: its id then no longer matches.
void ContactDispatcher::DeliverTo(const ContactEvent& event, bool toB,
                                  std::span<const ContactPoint> contacts) {
    const auto present = [&event] {
        return IsPresent(event.A, event.IdA) && IsPresent(event.B, event.IdB);
    };
    if (!present()) {
        return;
    }
    const ColliderState& receiver = toB ? *event.B : *event.A;
    const ColliderState& other = toB ? *event.A : *event.B;
    SceneObject& object = receiver.GetCollider().GetSceneObject();
    Ref<SceneObject> targets[2] = {Ref<SceneObject>(object), {}};
    // The body's object is a second target only when it differs from the collider's own; otherwise
    // its components would be called twice.
    if (const Rigidbody* body = RigidbodyOf(receiver);
        body != nullptr && &body->GetSceneObject() != &object) {
        targets[1] = Ref<SceneObject>(body->GetSceneObject());
    }
    // The event holds B's velocity minus A's. With A moving at 3 along x and B at rest, A is told
    // -3 and B is told +3.
    const Collision collision(other.GetCollider(), RigidbodyOf(other), contacts,
                              toB ? -event.RelativeVelocity : event.RelativeVelocity);
    for (const Ref<SceneObject>& target : targets) {
        // Callbacks may add components, deactivate or destroy: look again before each call.
        for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
            // Returns rather than skips: once either collider is gone, the remaining components
            // and the second target are left out too.
            if (!present()) {
                return;
            }
            Component& component = *target->Components()[i];
            if (component.IsActiveAndEnabled()) {
                Call(component, event, other.GetCollider(), collision);
            }
        }
    }
}

void ContactDispatcher::Call(Component& component, const ContactEvent& event, Collider& other,
                             const Collision& collision) {
    try {
        // A trigger callback gets only the other collider, and a trigger event of kind Stay calls
        // nothing.
        if (event.Trigger) {
            if (event.Type == ContactEvent::Kind::Enter) {
                component.OnTriggerEnter(other);
            } else if (event.Type == ContactEvent::Kind::Exit) {
                component.OnTriggerExit(other);
            }
        } else if (event.Type == ContactEvent::Kind::Enter) {
            component.OnCollisionEnter(collision);
        } else if (event.Type == ContactEvent::Kind::Stay) {
            component.OnCollisionStay(collision);
        } else {
            component.OnCollisionExit(collision);
        }
    } catch (...) {
        LogCurrentException(component.ToString());
    }
}

}  // namespace mm
