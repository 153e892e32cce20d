/*
 * Chooses the next swipe by playing many short futures and scoring each. Steerings and jumps are
 * listed apart, and each is played once through the movement model into a path of side positions
 * or of heights. A plan pairs one of each, and its score comes from walking both paths past the
 * things ahead. A table keeps the scores, which the search reads to decide what to try next.
 */
#include "game/sim/SwipePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/run/RunController.h"

namespace mm::game {

namespace {

using Jump = MovementModel::Jump;

// The model's step: coarser than the physics step, fine enough for things a body long.
constexpr float StepSeconds = 0.04f;
// How many of the best steerings and jumps so far the search tries with every jump and steering.
constexpr std::size_t BestFew = 4;
// Quick settings give at most 11 steerings and 16 jumps, 176 pairs, and are searched in full;
// thorough ones give up to 215 and 24, 5160 pairs, and are narrowed down.
constexpr std::size_t EveryPairUpTo = 600;
// A plain coin's points and a power coin's (the points visitor's, which keeps them to itself).
constexpr int PlainPoints = 1;
constexpr int SpecialPoints = 3;
// What a power coin is worth beyond its points: the time it buys without hits, or the slower
// run that makes the next coins easier.
constexpr float PowerBonus = 8.0f;
constexpr float MultiplierBonus = 3.0f;
// A broken combo loses the coin and the bonus the combo was heading for.
constexpr float MissedCoin = 1.0f;
// With a combo of 10 a missed coin costs 1 + 0.3 * 10 = 4, before the discount for distance.
constexpr float MissedPerCombo = 0.3f;
// A hit head-on stops the mouse against the obstacle, where more hits follow.
constexpr float Hit = 25.0f;
constexpr float Snap = 200.0f;
constexpr float WallPerSecond = 4.0f;
// Nearer things weigh more: the far ones will be seen better later.
constexpr float FarDiscount = 0.3f;
// Among equal plans, the one that does less.
constexpr float SteerPerSecond = 0.02f;
constexpr float JumpCost = 0.1f;
// A coin reaches the body within this much along the run beyond its ends.
constexpr float CoinAlong = 0.15f;
// Measured at the coin's middle: with the feet at 0, a coin is in reach between -0.25 and 0.33 +
// 0.55 = 0.88.
constexpr float CoinBelowFeet = 0.25f;
constexpr float CoinAboveBody = 0.55f;

constexpr float QuickVeers[] = {0.15f, 0.3f, 0.5f, 0.8f, 1.2f};
constexpr float ThoroughVeers[] = {0.1f, 0.2f, 0.35f, 0.5f, 0.75f, 1.0f, 1.5f};
constexpr float SecondVeers[] = {0.3f, 0.6f, 1.0f, 1.5f};
constexpr float QuickJumps[] = {0.0f, 0.1f, 0.2f, 0.35f, 0.5f, 0.75f, 1.0f};
constexpr float ThoroughJumps[] = {0.0f,  0.06f, 0.12f, 0.2f, 0.3f, 0.4f,
                                   0.55f, 0.7f,  0.9f,  1.2f, 1.6f};

// `combo` already counts this coin, so it is at least 1. On a multiple of ComboBonusEvery the coin
// pays the combo itself, whatever its kind, in place of its own points.
float PointsOf(const Sighting& coin, int combo) {
    if (combo % RunController::ComboBonusEvery == 0) {
        return static_cast<float>(combo);
    }
    return coin.What == Sighting::Kind::Cheese ? PlainPoints : SpecialPoints;
}

// Comes on top of the points: without a combo bonus an invincible coin is worth 3 + 8 = 11, a
// multiplier coin 3 + 3 = 6.
float BonusOf(const Sighting& coin) {
    switch (coin.What) {
        case Sighting::Kind::InvincibleCoin:
        case Sighting::Kind::SlowMotionCoin:
            return PowerBonus;
        case Sighting::Kind::MultiplierCoin:
            return MultiplierBonus;
        default:
            return 0;
    }
}

// A veer includes its start but not its end: -1 for 0.3 and then 1 for 0.6 seconds gives -1 before
// 0.3, 1 from there up to 0.9, and 0 afterwards.
int HorizontalAt(float t, int first, float firstSeconds, int second, float secondSeconds) {
    if (t < firstSeconds) {
        return first;
    }
    return t < firstSeconds + secondSeconds ? second : 0;
}

// Ranges that only touch at an end count as overlapping.
bool Overlaps(float aFrom, float aTo, float bFrom, float bTo) {
    return aFrom <= bTo && bFrom <= aTo;
}

}  // namespace

// Fills a table of steerings by jumps in three passes and returns its best entry.
// `settings.Horizon` must not be negative, as it sets the length of the paths.
SwipePlanner::Choice SwipePlanner::Plan(const std::vector<Sighting>& things,
                                        const Situation& situation, const Settings& settings) {
    std::vector<Sighting> sorted = things;
    std::sort(sorted.begin(), sorted.end(),
              [](const Sighting& a, const Sighting& b) { return a.Ahead < b.Ahead; });
    std::vector<Steering> steerings{{}};
    const auto firsts = settings.Thorough
                            ? std::vector<float>(std::begin(ThoroughVeers), std::end(ThoroughVeers))
                            : std::vector<float>(std::begin(QuickVeers), std::end(QuickVeers));
    for (const int first : {-1, 1}) {
        if (situation.Cornering) {
            break;
        }
        for (const float seconds : firsts) {
            steerings.push_back({first, seconds, 0, 0});
            if (!settings.Thorough) {
                continue;
            }
            for (const int second : {-1, 0, 1}) {
                for (const float secondSeconds : SecondVeers) {
                    steerings.push_back({first, seconds, second, secondSeconds});
                }
            }
        }
    }
    if (settings.Thorough && !situation.Cornering) {
        // A straight run first, then a veer.
        for (const float seconds : {0.1f, 0.25f, 0.5f, 0.8f}) {
            for (const int second : {-1, 1}) {
                for (const float secondSeconds : SecondVeers) {
                    steerings.push_back({0, seconds, second, secondSeconds});
                }
            }
        }
    }
    // Entry 0 is no jump, as entry 0 of the steerings is the straight run; the first pass relies
    // on its place.
    std::vector<JumpAt> jumps{{}};
    const auto moments =
        settings.Thorough ? std::vector<float>(std::begin(ThoroughJumps), std::end(ThoroughJumps))
                          : std::vector<float>(std::begin(QuickJumps), std::end(QuickJumps));
    if (MovementModel::CanJump(situation.Mouse)) {
        for (const float seconds : moments) {
            jumps.push_back({Jump::Hop, seconds});
            jumps.push_back({Jump::Full, seconds});
        }
    }
    // Last, so that it has a place of its own: none when nothing was planned.
    jumps.push_back(situation.Planned);
    // Rounded up so that the paths cover the whole horizon: 2.5 / 0.04 = 62.5 gives 63 steps.
    const int steps = static_cast<int>(std::ceil(settings.Horizon / StepSeconds));
    // Steering and jump are played independently, so each path is made once and shared by all its
    // pairs: at most 215 + 24 model runs rather than one for each of 5160 pairs.
    std::vector<Path> heightsOf;
    heightsOf.reserve(jumps.size());
    for (const JumpAt& jump : jumps) {
        heightsOf.push_back(heights(situation, jump, steps));
    }
    std::vector<Path> sidesOf;
    sidesOf.reserve(steerings.size());
    for (const Steering& steering : steerings) {
        sidesOf.push_back(sides(situation, steering, steps));
    }
    // Beyond a few hundred, every pair would cost too much: the search takes every steering
    // without a jump and with the planned one, every jump with the best steerings so far, and
    // every steering again with the best jumps so far.
    std::vector<float> values(steerings.size() * jumps.size(), std::nanf(""));
    std::vector<bool> done;
    // Scores a pair the first time it is asked for. NaN marks a pair not yet scored, so the passes
    // may overlap at no cost. `done` is scratch space for score, reused between pairs.
    const auto value = [&](std::size_t s, std::size_t j) {
        float& known = values[s * jumps.size() + j];
        if (std::isnan(known)) {
            const Steering& steering = steerings[s];
            const JumpAt& jump = jumps[j];
            // A listed jump of the same kind and moment gets the bonus too; a planned None does
            // not, or doing nothing would be favoured.
            const bool planned = jump.Jump != Jump::None && jump.Jump == situation.Planned.Jump &&
                                 jump.Seconds == situation.Planned.Seconds;
            // Veering for 0.3 and then 0.6 seconds costs 0.02 * 0.9 = 0.018, enough to settle near
            // ties; the planned jump gains 1.5 - 0.1 = 1.4.
            known = score(sorted, situation, sidesOf[s], heightsOf[j], done) -
                    SteerPerSecond * (steering.FirstSeconds * std::abs(steering.First) +
                                      steering.SecondSeconds * std::abs(steering.Second)) -
                    (jump.Jump == Jump::None ? 0 : JumpCost) + (planned ? KeepPlannedJump : 0);
        }
        return known;
    };
    const std::size_t planned = jumps.size() - 1;
    for (std::size_t s = 0; s < steerings.size(); ++s) {
        value(s, 0);
        value(s, planned);
        if (steerings.size() * jumps.size() <= EveryPairUpTo) {
            for (std::size_t j = 1; j < planned; ++j) {
                value(s, j);
            }
        }
    }
    // Ranks each steering by its best score so far. Sorting through reverse iterators puts the
    // highest first.
    const auto bestSteerings = [&] {
        std::vector<std::pair<float, std::size_t>> ranked;
        for (std::size_t s = 0; s < steerings.size(); ++s) {
            float top = -std::numeric_limits<float>::infinity();
            for (std::size_t j = 0; j < jumps.size(); ++j) {
                if (!std::isnan(values[s * jumps.size() + j])) {
                    top = std::max(top, values[s * jumps.size() + j]);
                }
            }
            ranked.emplace_back(top, s);
        }
        std::sort(ranked.rbegin(), ranked.rend());
        ranked.resize(std::min(ranked.size(), BestFew));
        return ranked;
    };
    for (const auto& [top, s] : bestSteerings()) {
        for (std::size_t j = 0; j < jumps.size(); ++j) {
            value(s, j);
        }
    }
    std::vector<std::pair<float, std::size_t>> rankedJumps;
    // Must follow the pass above: until then a large table has scores for the first and last jump
    // only, and the others would rank at minus infinity.
    for (std::size_t j = 0; j < jumps.size(); ++j) {
        float top = -std::numeric_limits<float>::infinity();
        for (std::size_t s = 0; s < steerings.size(); ++s) {
            if (!std::isnan(values[s * jumps.size() + j])) {
                top = std::max(top, values[s * jumps.size() + j]);
            }
        }
        rankedJumps.emplace_back(top, j);
    }
    std::sort(rankedJumps.rbegin(), rankedJumps.rend());
    rankedJumps.resize(std::min(rankedJumps.size(), BestFew));
    // With the largest table at most 430 + 88 + 844 = 1362 of the 5160 pairs are scored after this
    // pass.
    for (const auto& [top, j] : rankedJumps) {
        for (std::size_t s = 0; s < steerings.size(); ++s) {
            value(s, j);
        }
    }
    Choice best;
    bool first = true;
    for (std::size_t s = 0; s < steerings.size(); ++s) {
        for (std::size_t j = 0; j < jumps.size(); ++j) {
            const float known = values[s * jumps.size() + j];
            // Only a strictly higher score replaces the best, so a tie goes to the earlier pair.
            // `first` lets a negative score in, since every plan may lose points.
            if (!std::isnan(known) && (first || known > best.Value)) {
                first = false;
                best = {steerings[s].First, jumps[j], known};
            }
        }
    }
    return best;
}

// Plays a steering from side 0, where the things' sides are measured from, with any jump cleared
// so that the path can be paired with every height path. Entry k is the position at the end of
// step k, (k + 1) * 0.04 seconds from now.
SwipePlanner::Path SwipePlanner::sides(const Situation& situation, const Steering& steering,
                                       int steps) {
    MovementModel::State mouse = situation.Mouse;
    mouse.Side = 0;
    mouse.Jumping = Jump::None;
    Path path(static_cast<std::size_t>(steps));
    for (int step = 0; step < steps; ++step) {
        const float t = static_cast<float>(step) * StepSeconds;
        MovementModel::Advance(mouse,
                               HorizontalAt(t, steering.First, steering.FirstSeconds,
                                            steering.Second, steering.SecondSeconds),
                               StepSeconds);
        path[static_cast<std::size_t>(step)] = mouse.Side;
    }
    return path;
}

// Plays a jump without veering. Unlike sides it keeps a jump already under way, so the path goes
// on from the mouse's current state.
SwipePlanner::Path SwipePlanner::heights(const Situation& situation, const JumpAt& jump,
                                         int steps) {
    MovementModel::State mouse = situation.Mouse;
    Path path(static_cast<std::size_t>(steps));
    for (int step = 0; step < steps; ++step) {
        const float t = static_cast<float>(step) * StepSeconds;
        // The jump starts with the step that contains its moment: 0.1 falls in step 2, from 0.08
        // to 0.12. A moment past the horizon starts nothing.
        if (jump.Jump != Jump::None && t <= jump.Seconds && jump.Seconds < t + StepSeconds) {
            MovementModel::StartJump(mouse, jump.Jump);
        }
        MovementModel::Advance(mouse, 0, StepSeconds);
        path[static_cast<std::size_t>(step)] = MovementModel::Height(mouse);
    }
    return path;
}

// Both paths must have the same length and `things` must be sorted by Ahead, as the walk stops
// early. `done` is reset here and marks what was taken, missed, hit or passed, so that each thing
// counts once.
float SwipePlanner::score(const std::vector<Sighting>& things, const Situation& situation,
                          const Path& sides, const Path& heights, std::vector<bool>& done) {
    done.assign(things.size(), false);
    const float speed = situation.Mouse.Speed;
    int combo = situation.Combo;
    float value = 0;
    std::size_t from = 0;
    for (std::size_t step = 0; step < sides.size(); ++step) {
        const float t = static_cast<float>(step) * StepSeconds;
        // Taken at the end of the step, like the positions in the paths. The speed is held at its
        // starting value for the whole plan.
        const float along = speed * (t + StepSeconds);
        const float side = sides[step];
        const float height = heights[step];
        // Falls from 1 at the first step towards 0.7 at the last; halfway it is 0.85.
        const float weight =
            1 - FarDiscount * static_cast<float>(step) / static_cast<float>(sides.size());
        if (std::abs(side - situation.CorridorSide) > WallsAt) {
            value -= WallPerSecond * StepSeconds;
        }
        while (from < things.size() && done[from]) {
            ++from;
        }
        // Beyond the last thing only the walls count, and the next plan sees them nearer.
        if (from == things.size()) {
            break;
        }
        for (std::size_t i = from; i < things.size(); ++i) {
            const Sighting& thing = things[i];
            if (thing.Ahead - thing.HalfDepth > along + Nose + CoinAlong) {
                break;
            }
            if (done[i]) {
                continue;
            }
            const float apart = std::abs(side - thing.Side);
            if (thing.IsCoin()) {
                const float middle = (thing.Bottom + thing.Top) / 2;
                // Missed once it is more than 0.3 + 0.15 = 0.45 behind the mouse, however far to
                // the side. The loss is reckoned from the combo before the reset.
                if (thing.Ahead < along - Rump - CoinAlong) {
                    done[i] = true;
                    value -= weight * (MissedCoin + MissedPerCombo * static_cast<float>(combo));
                    combo = 0;
                } else if (thing.Ahead <= along + Nose + CoinAlong && apart < CoinReach &&
                           middle > height - CoinBelowFeet &&
                           middle < height + BodyHeight + CoinAboveBody) {
                    done[i] = true;
                    // Counted before the points are asked for, so that the coin completing a
                    // multiple earns the bonus itself.
                    ++combo;
                    value += weight * (PointsOf(thing, combo) + BonusOf(thing));
                }
                continue;
            }
            if (thing.Ahead + thing.HalfDepth < along - Rump) {
                done[i] = true;
            } else if (!situation.Invincible &&
                       Overlaps(thing.Ahead - thing.HalfDepth, thing.Ahead + thing.HalfDepth,
                                along - Rump, along + Nose) &&
                       apart < thing.HalfWidth + BodyRadius && height < thing.Top &&
                       height + BodyHeight > thing.Bottom) {
                // Settled at the first contact: the body may overlap the same obstacle for several
                // steps and would pay for each.
                done[i] = true;
                value -= weight * (thing.What == Sighting::Kind::Trap ? Snap : Hit);
            }
        }
    }
    return value;
}

}  // namespace mm::game
