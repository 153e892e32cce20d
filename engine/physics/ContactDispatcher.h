#pragma once

#include <span>
#include <vector>

#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactPoint.h"

namespace mm {

class Collider;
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
    // To A, or to B with `contacts` as B sees them.
    void DeliverTo(const ContactEvent& event, bool toB, std::span<const ContactPoint> contacts);
    static void Call(Component& component, const ContactEvent& event, Collider& other,
                     const Collision& collision);

    std::vector<ContactPoint> _flipped;  // B's view of the contacts
};

}  // namespace mm
