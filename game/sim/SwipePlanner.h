#pragma once

#include <vector>

#include "game/sim/MovementModel.h"
#include "game/sim/Sighting.h"

namespace mm::game {

// Picks what to swipe now: it plays candidate plans (a veer of some length, perhaps a second one,
// and a jump at some moment) through the movement model over the things it knows of, and keeps
// the one that scores best: coins by the combo rule, the power coins above plain ones, a broken
// combo, a hit and above all a trap's snap against it. Only the plan's first step is played;
// the player plans again a few frames later.
class SwipePlanner {
public:
    struct Settings {
        // Game seconds each plan looks ahead.
        float Horizon = 2.5f;
        // Plans with a second veer after the first, and finer jump moments.
        bool Thorough = false;
    };

    struct JumpAt {
        MovementModel::Jump Jump = MovementModel::Jump::None;
        float Seconds = 0;
    };

    struct Situation {
        MovementModel::State Mouse;
        // The combo so far, for the points of every fifth coin.
        int Combo = 0;
        bool Invincible = false;
        // Round a corner the wall leads the mouse, and a veer against it would let go: jumps only.
        bool Cornering = false;
        // The corridor's middle, to the right of the mouse.
        float CorridorSide = 0;
        // The jump an earlier plan chose, in seconds from now: a plan keeps to it unless another
        // is clearly better, or the player would put off a jump from plan to plan.
        JumpAt Planned;
    };

    struct Choice {
        int Horizontal = 0;
        // The jump the plan makes, if any, and when.
        JumpAt Jump;
        float Value = 0;
    };

    // The mouse's body reaches this far ahead of and behind its position along the run, and this
    // far to each side; a coin is taken within this distance of it.
    static constexpr float Nose = 0.55f;
    static constexpr float Rump = 0.3f;
    static constexpr float BodyRadius = 0.165f;
    static constexpr float BodyHeight = 0.33f;
    static constexpr float CoinReach = 0.32f;
    // How far from the corridor's middle the mouse can run before it meets a wall.
    static constexpr float WallsAt = 0.75f;
    // How much better another plan must be than keeping the planned jump.
    static constexpr float KeepPlannedJump = 1.5f;

    static Choice Plan(const std::vector<Sighting>& things, const Situation& situation,
                       const Settings& settings);

private:
    struct Steering {
        int First = 0;
        float FirstSeconds = 0;
        int Second = 0;
        float SecondSeconds = 0;
    };
    // Where a plan takes the mouse, step by step: to the side, and up.
    using Path = std::vector<float>;

    static Path sides(const Situation& situation, const Steering& steering, int steps);
    static Path heights(const Situation& situation, const JumpAt& jump, int steps);
    static float score(const std::vector<Sighting>& things, const Situation& situation,
                       const Path& sides, const Path& heights, std::vector<bool>& done);
};

}  // namespace mm::game
