#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace mm {

class ColliderState;

// What a pair of colliders did in one step, as the contact tracker found it. Valid until the
// next step; the colliders may leave the world before it is delivered, so the ids tell whether
// they are still the ones that met.
struct ContactEvent {
    enum class Kind { Enter, Stay, Exit };

    Kind Type = Kind::Enter;
    // Ordered by world id; null when either left the world before the step ended.
    ColliderState* A = nullptr;
    ColliderState* B = nullptr;
    std::uint64_t IdA = 0;
    std::uint64_t IdB = 0;
    bool Trigger = false;
    // As A sees them; none for a trigger or in an exit.
    std::span<const ContactPoint> Contacts;
    // B's velocity minus A's at the first contact, taken as the step began.
    Vector3 RelativeVelocity;
};

}  // namespace mm
