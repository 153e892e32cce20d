#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactPoint.h"

namespace mm {

class Collider;
class ColliderState;
class Collision;
class Component;

// Delivers a step's contact events: collision enter/stay/exit and trigger enter/exit, to the
// components of both colliders' objects and of their rigid bodies' objects, each side seeing the
// contacts from its own. A collider that leaves the world or is marked for destruction, even in
// the middle of a delivery, hears nothing more and nothing more is heard of it. An exception
// from a callback is logged and the delivery goes on.
class ContactDispatcher {
public:
    void Deliver(std::span<const ContactEvent> events);

private:
    void Deliver(const ContactEvent& event);
    void DeliverTo(ColliderState* receiver, std::uint64_t receiverId, ColliderState* other,
                   std::uint64_t otherId, ContactEvent::Kind kind,
                   std::span<const ContactPoint> contacts, const Vector3& relativeVelocity);
    static void Call(Component& component, ContactEvent::Kind kind, bool trigger, Collider& other,
                     const Collision& collision);

    std::vector<ContactPoint> _flipped;  // B's view of the contacts
};

}  // namespace mm
