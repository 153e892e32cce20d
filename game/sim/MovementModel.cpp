#include "game/sim/MovementModel.h"

#include <algorithm>

namespace mm::game {

namespace {

// The jump's phases in seconds of its animation: the swipe reaches the animation two frames and
// a short fade later; the take-off stands still while the fade runs.
constexpr float Latency = 0.04f;
constexpr float TakeOff = 0.07f;
constexpr float Rise = 0.19f;
constexpr float HopHeight = 0.9f;
constexpr float FullHeight = 1.25f;
// A hop is cut short as soon as its input has ended and a quarter of the jump start has played:
// it goes on from this far into the jump end.
constexpr float HopCut = 0.27f;
constexpr float HopEndFrom = 0.53f;
// The descent, in the jump end's time, and where the run takes over again.
constexpr float DescentFrom = 0.64f;
constexpr float Descent = 0.24f;
constexpr float JumpEndOver = 1.0f;
constexpr float FullStartLength = 0.9f;
// The full jump's input must outlast this much of the jump start.
constexpr float FullJumpFrom = 0.42f;

float Parabola(float height, float q) {
    return height * (1 - q * q);
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float StartHeight(float t) {
    if (t <= TakeOff) {
        return 0;
    }
    if (t <= TakeOff + Rise) {
        return Parabola(HopHeight, 1 - (t - TakeOff) / Rise);
    }
    return HopHeight + (FullHeight - HopHeight) * Smooth((t - 0.54f) / 0.46f);
}

float EndHeight(float u, float top) {
    if (u <= DescentFrom) {
        return HopHeight + (top - HopHeight) * (1 - Smooth(u / 0.36f));
    }
    return Parabola(HopHeight, std::min(1.0f, (u - DescentFrom) / Descent));
}

// The jump end's time at `clock`, or the jump start's when negative.
float EndTime(MovementModel::Jump jump, float clock) {
    return jump == MovementModel::Jump::Hop ? HopEndFrom + (clock - HopCut)
                                            : clock - FullStartLength;
}

}  // namespace

void MovementModel::Advance(State& state, int horizontal, float seconds) {
    const float target = static_cast<float>(horizontal) * TiltSine;
    state.Heading += (target - state.Heading) * std::min(1.0f, TurnRate * seconds);
    state.Side += state.Speed * state.Heading * seconds;
    if (state.Jumping != Jump::None) {
        state.JumpClock += seconds * std::max(state.Speed, 0.1f) / JumpSpeed;
        if (EndTime(state.Jumping, state.JumpClock - Latency) >= JumpEndOver) {
            state.Jumping = Jump::None;
        }
    }
}

void MovementModel::StartJump(State& state, Jump jump) {
    if (CanJump(state)) {
        state.Jumping = jump;
        state.JumpClock = 0;
    }
}

bool MovementModel::CanJump(const State& state) {
    return state.Jumping == Jump::None;
}

float MovementModel::Height(const State& state) {
    if (state.Jumping == Jump::None) {
        return 0;
    }
    const float clock = state.JumpClock - Latency;
    const float cut = state.Jumping == Jump::Hop ? HopCut : FullStartLength;
    if (clock < cut) {
        return StartHeight(std::max(clock, 0.0f));
    }
    const float top = state.Jumping == Jump::Hop ? HopHeight : StartHeight(FullStartLength);
    return EndHeight(EndTime(state.Jumping, clock), top);
}

float MovementModel::FullJumpHold(float speed) {
    return (Latency + FullJumpFrom) * JumpSpeed / std::max(speed, 0.1f);
}

}  // namespace mm::game
