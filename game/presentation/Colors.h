#pragma once

#include "engine/core/Color32.h"

namespace mm::game {

// The named colours of the interface, given in 8-bit channels.
class Colors {
public:
    // Running scores and final scores that are not a success.
    static constexpr Color Yellow = Color32(255, 230, 70, 255).ToColor();
    // A withdrawn consent, the final score of a failed level.
    static constexpr Color Red = Color32(250, 53, 43, 255).ToColor();
    // A given consent, a completed level, a new best score.
    static constexpr Color Green = Color32(100, 220, 80, 255).ToColor();
};

}  // namespace mm::game
