#pragma once

#include "engine/core/Quaternion.h"

namespace mm::game {

// How the mouse's visible body answers a swipe at once: it turns its head and leans into the
// side the player asks for, while the heading itself follows the slower rules of the run, then
// rights itself once the input ends. Drawing only: the body that moves is untouched.
class BodyLean {
public:
    static constexpr float YawDegrees = 24.0f;
    static constexpr float RollDegrees = 10.0f;
    // Rate factors: into the lean within a tenth of a second, out of it over about half a second.
    static constexpr float LeanInRate = 40.0f;
    static constexpr float LeanOutRate = 7.0f;

    // One frame of `seconds` with the horizontal input `horizontal` (-1, 0, 1); answers the
    // rotation of the visible body relative to the mouse's own.
    Quaternion Step(float horizontal, float seconds);
    void Reset() { _lean = 0.0f; }
    // From -1 (fully left) to 1 (fully right).
    float Lean() const { return _lean; }
    Quaternion Rotation() const;

private:
    float _lean = 0.0f;
};

}  // namespace mm::game
