#pragma once

#include <atomic>

#include "engine/scene/Component.h"
#include "game/collidables/ICollisionVisitor.h"

namespace mm::game {

// Base of everything in a run that the mouse can touch. It does not act on contacts itself: it
// hands them to its collision visitor. The visitor is not owned and must outlive the objects it
// is handed to (the run keeps both for the length of the run); without one nothing is reported.
class Collidable : public Component {
public:
    bool Triggered() const { return _triggered.load() != 0; }
    // The visitor writes false back for contacts that are not the mouse's, so that only the
    // mouse uses up an object's single trigger report.
    void SetTriggered(bool triggered) { _triggered.store(triggered ? 1 : 0); }

    // Hands the visitor to this object and to every collidable below it, inactive ones
    // included, so that parts activated later report to the same visitor.
    void Accept(ICollisionVisitor* visitor);

    ICollisionVisitor* CollisionVisitor() const { return _collisionVisitor; }

protected:
    // The once-only trigger report: only the contact that flips the flag from clear to set is
    // passed on, so two contacts delivered in one physics step report once.
    template <class Self>
    void ReportTriggerOnce(Collider& other, Self& self) {
        int expected = 0;
        if (_triggered.compare_exchange_strong(expected, 1) && _collisionVisitor != nullptr) {
            _collisionVisitor->Trigger(other, self);
        }
    }

    template <class Self>
    void ReportCollision(const Collision& collision, Self& self) {
        if (_collisionVisitor != nullptr) {
            _collisionVisitor->Visit(collision, self);
        }
    }

private:
    std::atomic<int> _triggered{0};
    ICollisionVisitor* _collisionVisitor = nullptr;
};

}  // namespace mm::game
