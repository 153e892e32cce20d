#pragma once

namespace mm::game {

// How the mouse answers the swipe pulses, as far as a player who knows the game can foresee it:
// a held veer turns the body towards a tilt of the heading at the rate the mouse turns, so the
// mouse drifts sideways ever faster up to a limit; a jump follows its animation's height over
// the distance run, which does not depend on the speed. A model, not the mouse: the planners
// look again every few frames and correct what it gets wrong.
class MovementModel {
public:
    enum class Jump { None, Hop, Full };

    struct State {
        // To the right of the stretch's axis, from where the plan starts.
        float Side = 0;
        // The sine of the body's angle to the right of the stretch's axis.
        float Heading = 0;
        // Along the stretch, units per second.
        float Speed = 3.5f;
        Jump Jumping = Jump::None;
        // Seconds of the jump's animation played since the swipe that started it.
        float JumpClock = 0;
    };

    // The sine of the heading's tilt while a veer pulse lasts.
    static constexpr float TiltSine = 0.196f;
    // The body turns this fraction of the way towards its target per second.
    static constexpr float TurnRate = 1.65f;
    // The speed at which the jump animation plays at its own rate.
    static constexpr float JumpSpeed = 3.5f;

    // `seconds` of game time with the horizontal input `horizontal` (-1, 0 or 1).
    static void Advance(State& state, int horizontal, float seconds);
    static void StartJump(State& state, Jump jump);
    // A new jump starts only from the run.
    static bool CanJump(const State& state);
    // The feet above the floor.
    static float Height(const State& state);
    // How long the jump input must last for a full jump rather than a hop, in game seconds.
    static float FullJumpHold(float speed);
};

}  // namespace mm::game
