#pragma once

#include <cstdint>

namespace mm::game {

// One thing in the stretch the mouse runs along, in the stretch's frame: `Ahead` along the run
// from the mouse, `Side` to the right of it, heights above the floor. An obstacle's box is that
// of one of its solid colliders; a trap's, that of the volume that snaps it.
struct Sighting {
    enum class Kind { Cheese, MultiplierCoin, InvincibleCoin, SlowMotionCoin, Obstacle, Trap };

    Kind What = Kind::Cheese;
    // The same thing keeps its identifier from frame to frame.
    std::uintptr_t Id = 0;
    float Ahead = 0;
    float Side = 0;
    float Bottom = 0;
    float Top = 0;
    float HalfDepth = 0;
    float HalfWidth = 0;

    bool IsCoin() const { return What != Kind::Obstacle && What != Kind::Trap; }
};

}  // namespace mm::game
