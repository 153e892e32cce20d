/*
 * Runs SwipePlanner in a small simulation and checks what the planned swipes and jumps achieve. A
 * list of sightings forms the corridor; ModelRun shows the planner those in view relative to the
 * mouse, feeds its choice to MovementModel and lets `meet` settle coins, hits and snaps. The bot
 * and the oracle go through the same loop and differ only in their style. Totals gathered in
 * Outcome are what the tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/sim/AutoPlayer.h"
#include "game/sim/MovementModel.h"
#include "game/sim/ReactionDelay.h"
#include "game/sim/SwipePlanner.h"

namespace mm::game {
namespace {

using Kind = Sighting::Kind;
using Jump = MovementModel::Jump;

constexpr double Frame = 1.0 / 60;
constexpr float Speed = 3.5f;

struct Outcome {
    int Score = 0;
    int Coins = 0;
    int LongestCombo = 0;
    int Hits = 0;
    int Snaps = 0;
    int Jumps = 0;
};

// `height` is the coin's middle, so the default 0.35 spans 0.07 to 0.63. The id stays 0 here
// because ModelRun numbers its things itself.
Sighting Coin(float ahead, float side, float height = 0.35f, Kind kind = Kind::Cheese) {
    return {kind, 0, ahead, side, height - 0.28f, height + 0.28f, 0.28f, 0.28f};
}

// The volume in front of a trap that snaps it, as the trap template has it.
Sighting Trap(float ahead, float side) {
    return {Kind::Trap, 0, ahead, side, 0, 0.3f, 0.15f, 0.17f};
}

Sighting Stone(float ahead, float side) {
    return {Kind::Obstacle, 0, ahead, side, 0, 0.46f, 0.24f, 0.2f};
}

// A straight corridor run through the movement model with a player of each kind planning as in
// the game: it sees as far as its sight and (the bot) a reaction time late, plans every few
// frames and keeps to its planned jump; the mouse takes the coins its body touches and hits or
// snaps what it runs into, by the game's combo rule.
class ModelRun {
public:
    // Ids are given from 1 so that the reaction delay can tell things apart. Sorting by distance
    // puts the farthest thing last, where Play looks for the end of the run, so the world must not
    // be empty.
    explicit ModelRun(std::vector<Sighting> world) : _world(std::move(world)) {
        for (std::size_t i = 0; i < _world.size(); ++i) {
            _world[i].Id = i + 1;
        }
        std::sort(_world.begin(), _world.end(),
                  [](const Sighting& a, const Sighting& b) { return a.Ahead < b.Ahead; });
    }

    // Keeps all changing state local and leaves `_world` as it is, so one ModelRun can be played
    // by both kinds over the same corridor.
    Outcome Play(AutoPlayer::Kind kind) {
        const AutoPlayer::Style style = AutoPlayer::StyleOf(kind);
        ReactionDelay delay;
        std::vector<bool> done(_world.size(), false);
        MovementModel::State mouse;
        mouse.Speed = Speed;
        Outcome outcome;
        int combo = 0;
        int horizontal = 0;
        SwipePlanner::JumpAt planned;
        double plannedAt = 0;
        float along = 0;
        const float end = _world.back().Ahead + 2;
        for (int frame = 0; along < end; ++frame) {
            const double now = frame * Frame;
            if (frame % style.PlanEvery == 0) {
                SwipePlanner::Situation situation;
                situation.Mouse = mouse;
                situation.Combo = combo;
                // The planner works relative to the mouse, so the corridor's middle line is at
                // minus the mouse's offset: a mouse at 0.25 has it at -0.25.
                situation.CorridorSide = -mouse.Side;
                // A jump still pending is handed back with the time left until it is due, never
                // below zero, so that the planner knows of it when it plans anew.
                if (planned.Jump != Jump::None) {
                    situation.Planned = {planned.Jump,
                                         static_cast<float>(std::max(0.0, plannedAt - now))};
                }
                std::vector<Sighting> inSight;
                for (std::size_t i = 0; i < _world.size(); ++i) {
                    // A copy is shifted, as `_world` has to keep corridor coordinates for later
                    // frames and for `meet`.
                    Sighting thing = _world[i];
                    thing.Ahead -= along;
                    thing.Side -= mouse.Side;
                    if (!done[i] && thing.Ahead > -2 && thing.Ahead < style.Sight) {
                        inSight.push_back(thing);
                    }
                }
                const auto choice = SwipePlanner::Plan(
                    style.Delayed ? delay.Known(inSight, now) : inSight, situation, style.Planner);
                horizontal = choice.Horizontal;
                planned = choice.Jump;
                // Stored as a point in time, because the seconds counted from this plan would go
                // stale in the frames before the next one.
                plannedAt = now + choice.Jump.Seconds;
            }
            // Half a frame of tolerance picks the nearest frame: a jump due at 0.508 s starts on
            // the frame at 0.5 s, not on the one at 0.517 s.
            if (planned.Jump != Jump::None && now >= plannedAt - Frame / 2) {
                if (MovementModel::CanJump(mouse)) {
                    MovementModel::StartJump(mouse, planned.Jump);
                    ++outcome.Jumps;
                }
                // Cleared even when the mouse could not jump, so a jump that falls due at a bad
                // moment is dropped and not retried on each frame.
                planned = {};
            }
            MovementModel::Advance(mouse, horizontal, static_cast<float>(Frame));
            along += Speed * static_cast<float>(Frame);
            // Comes after both movements, so contacts are judged where the mouse stands at the end
            // of the frame.
            meet(mouse, along, done, combo, outcome);
        }
        return outcome;
    }

private:
    // The mouse's true reach: a capsule of radius 0.165 round its middle line, a coin of 0.28.
    void meet(const MovementModel::State& mouse, float along, std::vector<bool>& done, int& combo,
              Outcome& outcome) const {
        const float height = MovementModel::Height(mouse);
        for (std::size_t i = 0; i < _world.size(); ++i) {
            const Sighting& thing = _world[i];
            // Each thing is settled once, as taken, missed, run into or passed; without this a
            // coin would count again on every frame of contact.
            if (done[i]) {
                continue;
            }
            const float side = std::abs(thing.Side - mouse.Side);
            const bool alongside = thing.Ahead + thing.HalfDepth > along - SwipePlanner::Rump &&
                                   thing.Ahead - thing.HalfDepth < along + SwipePlanner::Nose;
            if (thing.IsCoin()) {
                const float middle = (thing.Bottom + thing.Top) / 2;
                // Clamping finds the point of the body's middle line nearest the coin. On the
                // ground that line spans 0.165 to 0.33, so a coin at 1.1 is 0.77 away, beyond the
                // reach of 0.445, and needs a jump.
                const float rise = middle - std::clamp(middle, height + 0.165f, height + 0.33f);
                if (alongside && std::hypot(side, rise) < 0.28f + 0.165f) {
                    done[i] = true;
                    ++combo;
                    ++outcome.Coins;
                    outcome.LongestCombo = std::max(outcome.LongestCombo, combo);
                    // Every fifth coin in a row pays the combo itself, the others 1 for cheese and
                    // 3 for any other coin. Twelve cheese coins in a row make 5 + 10 + 10 * 1 =
                    // 25.
                    outcome.Score += combo % 5 == 0 ? combo : thing.What == Kind::Cheese ? 1 : 3;
                } else if (thing.Ahead < along - SwipePlanner::Rump - 0.3f) {
                    // The margin of 0.3 exceeds the coin's 0.28, so a coin counts as missed, and
                    // ends the combo, only once it lies wholly behind the mouse.
                    done[i] = true;
                    combo = 0;
                }
            } else if (alongside && side < thing.HalfWidth + 0.165f && height < thing.Top) {
                // Height alone clears a thing: the mouse must be at least at its top, 0.3 for a
                // trap and 0.46 for a stone. A hit neither stops the run nor touches the combo.
                done[i] = true;
                ++(thing.What == Kind::Trap ? outcome.Snaps : outcome.Hits);
            } else if (thing.Ahead + thing.HalfDepth < along - SwipePlanner::Rump) {
                done[i] = true;
            }
        }
    }

    std::vector<Sighting> _world;
};

TEST(SwipePlannerTest, BothPlayersJumpATrapInTheirCoinLineAndKeepTheCombo) {
    std::vector<Sighting> world;
    // Steps of 0.5 are exact in floating point, so each of the two loops adds exactly six coins.
    for (float ahead = 4; ahead < 7; ahead += 0.5f) {
        world.push_back(Coin(ahead, 0));
    }
    world.push_back(Trap(9, 0));
    for (float ahead = 11; ahead < 14; ahead += 0.5f) {
        world.push_back(Coin(ahead, 0));
    }
    for (const AutoPlayer::Kind kind : {AutoPlayer::Kind::Bot, AutoPlayer::Kind::Oracle}) {
        const Outcome outcome = ModelRun(world).Play(kind);
        EXPECT_EQ(outcome.Snaps, 0) << static_cast<int>(kind);
        EXPECT_EQ(outcome.Jumps, 1) << static_cast<int>(kind);
        // Six coins before the trap and six after it: a combo of 12 means that none was missed,
        // not even around the jump.
        EXPECT_EQ(outcome.LongestCombo, 12) << static_cast<int>(kind);
    }
}

TEST(SwipePlannerTest, NothingAheadIsNoSwipe) {
    SwipePlanner::Situation situation;
    const auto choice = SwipePlanner::Plan({}, situation, {});
    EXPECT_EQ(choice.Horizontal, 0);
    EXPECT_EQ(choice.Jump.Jump, Jump::None);
}

// Lines of coins to either side, now and then a power coin, a stone with a coin on top or a
// trap; seeded, so always the same corridor.
std::vector<Sighting> RandomCorridor(std::uint32_t seed, float length) {
    Random::InitState(seed);
    std::vector<Sighting> world;
    // Groups start at least 5 apart and a line of coins is 1.5 long, so groups never overlap,
    // though the last line may run past `length`.
    for (float ahead = 5; ahead < length; ahead += Random::Range(5.0f, 8.0f)) {
        const float side = Random::Range(-0.6f, 0.6f);
        switch (Random::Range(0, 4)) {
            case 0:
                world.push_back(Stone(ahead, side));
                world.push_back(Coin(ahead, side, 1.1f));
                break;
            case 1:
                world.push_back(Trap(ahead, side));
                break;
            default:
                for (int coin = 0; coin < 4; ++coin) {
                    world.push_back(
                        Coin(ahead + 0.5f * static_cast<float>(coin), side, 0.35f,
                             coin == 3 && side > 0.4f ? Kind::InvincibleCoin : Kind::Cheese));
                }
        }
    }
    return world;
}

TEST(SwipePlannerTest, TheOracleScoresAtLeastTheBotAndNeitherSnapsATrap) {
    ModelRun run(RandomCorridor(20, 45));
    const Outcome bot = run.Play(AutoPlayer::Kind::Bot);
    const Outcome oracle = run.Play(AutoPlayer::Kind::Oracle);
    EXPECT_GE(oracle.Score, bot.Score);
    EXPECT_GT(bot.Coins, 0);
    EXPECT_EQ(bot.Snaps, 0);
    EXPECT_EQ(oracle.Snaps, 0);
    // Only the oracle is held to no hits; the bot's are left unchecked.
    EXPECT_EQ(oracle.Hits, 0);
}

}  // namespace
}  // namespace mm::game
