#pragma once

#include "game/collidables/Collidable.h"

namespace mm::game {

// The hammer of a mouse trap: its hit on the mouse ends the run (the visitor decides).
class MouseTrapHammerBehavior : public Collidable {
public:
    void OnCollisionEnter(const Collision& collision) override {
        ReportCollision(collision, *this);
    }
};

}  // namespace mm::game
