/*
 * Turns Bullet's contact manifolds into an ordered list of enter, stay and exit events. Track
 * keeps the last step's touches, lets Gather build the new ones, and has Compare walk both lists.
 * Gather collects overlapping points as hits, sorts them by the pair of collider ids and folds
 * each run of equal pairs into one touch. Events hold spans into the contact list, so that list
 * must be complete before Compare runs and stay unchanged until the next Track.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"

namespace mm {

namespace {

// For a compound, Bullet's child index selects the part that touched; any other shape ignores the
// index. The user pointer read at the end is the one BuildShape sets on each collider's shape.
ColliderState* ColliderAt(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<ColliderState*>(shape->getUserPointer());
}

}  // namespace

std::span<const ContactEvent> ContactTracker::Track(const btCollisionDispatcher& dispatcher) {
    // Counted up before gathering, because StartTouch stamps the colliders with this number and
    // Forget compares against it.
    ++_step;
    // The old touches become the ones to compare with; the list swapped in is stale until Gather
    // clears it.
    _previous.swap(_touches);
    Gather(dispatcher);
    Compare();
    return _events;
}

// Touches outlive a step (the next one compares with them), colliders may not. Only the touches
// of the latest step are read again, so a collider found in none of them has nothing to clear.
void ContactTracker::Forget(const ColliderState& collider) {
    if (collider.TouchedStep < _step) {
        return;
    }
    // The ids stay, so the list remains sorted and the pair still comes out as an exit in the next
    // step, but with null colliders, which the dispatcher skips.
    for (Touch& touch : _touches) {
        if (touch.A == &collider || touch.B == &collider) {
            touch.A = nullptr;
            touch.B = nullptr;
        }
    }
}

void ContactTracker::Gather(const btCollisionDispatcher& dispatcher) {
    _hits.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points whose shapes are near but apart, with a positive distance;
            // those are not touches.
            if (point.getDistance() <= 0) {
                AddHit(manifold, point);
            }
        }
    }
    SortHits();
    _contacts.clear();
    _touches.clear();
    for (const std::uint32_t index : _hitOrder) {
        const Hit& hit = _hits[index];
        // Equal pairs are adjacent after sorting, so a pair spread over several manifolds still
        // makes one touch and its contacts lie side by side. For a solid pair with two contacts, a
        // trigger pair, then a solid pair with one, FirstContact is 0, 2, 2 and ContactCount is 2,
        // 0, 1.
        if (_touches.empty() || _touches.back().IdA != hit.IdA || _touches.back().IdB != hit.IdB) {
            StartTouch(hit);
        }
        // Trigger reports carry no contacts.
        if (!_touches.back().Trigger) {
            _contacts.push_back(ContactOf(hit));
            ++_touches.back().ContactCount;
        }
    }
}

void ContactTracker::AddHit(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    ColliderState* a = ColliderAt(*manifold.getBody0(), point.m_index0);
    ColliderState* b = ColliderAt(*manifold.getBody1(), point.m_index1);
    // An id of 0 means the collider is not in the world; such a hit could not be ordered or
    // checked later.
    if (a == nullptr || b == nullptr || a == b || a->Id == 0 || b->Id == 0) {
        return;
    }
    // The lower id becomes A whichever body Bullet put first: ids 7 and 3 give A = 3, B = 7 and
    // Flipped set. Without this one pair could appear under two keys.
    const bool flipped = a->Id > b->Id;
    if (flipped) {
        std::swap(a, b);
    }
    _hits.push_back({a->Id, b->Id, a, b, &point, flipped});
}

// By pair, and within a pair in the order Bullet gave the contacts. While no contact begins or
// ends the hits come in the same order step after step, so the order that sorts them is kept.
void ContactTracker::SortHits() {
    const auto asBefore = [this] {
        if (_hits.size() != _hitPairs.size()) {
            return false;
        }
        for (std::size_t i = 0; i < _hits.size(); ++i) {
            if (_hits[i].IdA != _hitPairs[i].first || _hits[i].IdB != _hitPairs[i].second) {
                return false;
            }
        }
        return true;
    };
    if (asBefore()) {
        return;
    }
    _hitPairs.clear();
    for (const Hit& hit : _hits) {
        _hitPairs.emplace_back(hit.IdA, hit.IdB);
    }
    _hitOrder.resize(_hits.size());
    std::iota(_hitOrder.begin(), _hitOrder.end(), 0u);
    std::sort(_hitOrder.begin(), _hitOrder.end(), [this](std::uint32_t x, std::uint32_t y) {
        // The index breaks ties, which keeps Bullet's order within a pair although std::sort is
        // not stable. Pairs (2,5), (1,4), (2,5) give the order 1, 0, 2.
        return std::tie(_hitPairs[x], x) < std::tie(_hitPairs[y], y);
    });
}

void ContactTracker::StartTouch(const Hit& hit) {
    Touch touch;
    touch.A = hit.A;
    touch.B = hit.B;
    hit.A->TouchedStep = _step;
    hit.B->TouchedStep = _step;
    touch.IdA = hit.IdA;
    touch.IdB = hit.IdB;
    touch.Trigger = hit.A->GetCollider().IsTrigger() || hit.B->GetCollider().IsTrigger();
    // The first contact is pushed only after this call, so the current size is its index.
    touch.FirstContact = _contacts.size();
    if (!touch.Trigger) {
        const Vector3 at = ContactOf(hit).Point;
        touch.RelativeVelocity = VelocityAt(*hit.B, at) - VelocityAt(*hit.A, at);
    }
    _touches.push_back(touch);
}

// The point as A sees it: Bullet's normal points from its second body into its first.
ContactPoint ContactTracker::ContactOf(const Hit& hit) {
    const btManifoldPoint& point = *hit.Point;
    ContactPoint contact;
    // Halfway between the two surface points, so the result is the same whichever collider is A.
    contact.Point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    contact.Normal = FromBullet(hit.Flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
    contact.Separation = point.getDistance();
    contact.ThisCollider = &hit.A->GetCollider();
    contact.OtherCollider = &hit.B->GetCollider();
    return contact;
}

Vector3 ContactTracker::VelocityAt(const ColliderState& collider, const Vector3& point) {
    const BodyState* body = collider.Body;
    if (body == nullptr) {
        return Vector3::zero();
    }
    // Velocity of a point on a turning body: with linear (1, 0, 0), angular (0, 0, 2) and a point
    // 0.5 along x from the centre, the turn adds (0, 1, 0), giving (1, 1, 0).
    return body->StepLinearVelocity +
           Vector3::Cross(body->StepAngularVelocity, point - body->StepCentre);
}

// Both lists are sorted by their pair of ids.
void ContactTracker::Compare() {
    _events.clear();
    const auto key = [](const Touch& touch) { return std::tie(touch.IdA, touch.IdB); };
    std::size_t before = 0;
    std::size_t now = 0;
    // A merge of two sorted lists. With (1,2), (1,3) before and (1,3), (2,3) now, it yields exit
    // (1,2), stay (1,3), enter (2,3).
    while (before < _previous.size() || now < _touches.size()) {
        if (now == _touches.size() ||
            (before < _previous.size() && key(_previous[before]) < key(_touches[now]))) {
            AddEvent(_previous[before++], ContactEvent::Kind::Exit);
        } else if (before == _previous.size() || key(_touches[now]) < key(_previous[before])) {
            AddEvent(_touches[now++], ContactEvent::Kind::Enter);
        } else {
            if (!_touches[now].Trigger) {
                AddEvent(_touches[now], ContactEvent::Kind::Stay);
            }
            ++before;
            ++now;
        }
    }
}

void ContactTracker::AddEvent(const Touch& touch, ContactEvent::Kind kind) {
    ContactEvent event;
    event.Type = kind;
    event.A = touch.A;
    event.B = touch.B;
    event.IdA = touch.IdA;
    event.IdB = touch.IdB;
    event.Trigger = touch.Trigger;
    // An exiting touch comes from the previous step, and its FirstContact refers to contacts that
    // have since been replaced, so its span is left empty. Its velocity is the one from the last
    // step in which the pair touched.
    if (kind != ContactEvent::Kind::Exit) {
        event.Contacts = std::span<const ContactPoint>(_contacts).subspan(touch.FirstContact,
                                                                          touch.ContactCount);
    }
    event.RelativeVelocity = touch.RelativeVelocity;
    _events.push_back(event);
}

}  // namespace mm
