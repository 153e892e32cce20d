#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactPoint.h"

class btCollisionDispatcher;
class btManifoldPoint;
class btPersistentManifold;

namespace mm {

class ColliderState;

// Finds each step's contacts in Bullet's manifolds and compares them with the step before: a
// pair that begins to touch enters, one that goes on stays (solid pairs only), one that parts
// exits. Two colliders touch when a point of their manifold has no separation.
class ContactTracker {
public:
    // The events of the step just taken, in the order they are to be delivered: by the pair of
    // world ids. Valid until the next call.
    std::span<const ContactEvent> Track(const btCollisionDispatcher& dispatcher);
    // A collider leaving the world: the touches kept for the next step let go of it, so that it
    // gets no exit.
    void Forget(const ColliderState& collider);

private:
    // Two colliders in contact in one step, ordered by world id.
    struct Touch {
        // Null once either has left the world.
        ColliderState* A = nullptr;
        ColliderState* B = nullptr;
        std::uint64_t IdA = 0;
        std::uint64_t IdB = 0;
        bool Trigger = false;
        std::size_t FirstContact = 0;  // A's view, in _contacts
        std::size_t ContactCount = 0;
        Vector3 RelativeVelocity;  // B's minus A's
    };
    // A point of a manifold, valid until the next step.
    struct Hit {
        std::uint64_t IdA;
        std::uint64_t IdB;
        ColliderState* A;
        ColliderState* B;
        const btManifoldPoint* Point;
        bool Flipped;  // A is Bullet's second body
    };

    void Gather(const btCollisionDispatcher& dispatcher);
    void AddHit(const btPersistentManifold& manifold, const btManifoldPoint& point);
    void SortHits();
    void StartTouch(const Hit& hit);
    static ContactPoint ContactOf(const Hit& hit);
    static Vector3 VelocityAt(const ColliderState& collider, const Vector3& point);
    void Compare();
    void AddEvent(const Touch& touch, ContactEvent::Kind kind);

    std::uint64_t _step = 0;                                         // steps tracked
    std::vector<Hit> _hits;                                          // in Bullet's order
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _hitPairs;  // the ids of the last sort
    std::vector<std::uint32_t> _hitOrder;                            // the hits sorted
    std::vector<ContactPoint> _contacts;
    std::vector<Touch> _touches;
    std::vector<Touch> _previous;
    std::vector<ContactEvent> _events;
};

}  // namespace mm
