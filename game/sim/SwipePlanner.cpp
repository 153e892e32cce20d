#include "game/sim/SwipePlanner.h"

#include <algorithm>
#include <cmath>

namespace mm::game {

namespace {

using Jump = MovementModel::Jump;

// The model's step: coarser than the physics step, fine enough for things a body long.
constexpr float StepSeconds = 0.04f;
constexpr int PlainPoints = 1;
constexpr int SpecialPoints = 3;
constexpr int ComboBonusEvery = 5;
// What a power coin is worth beyond its points: the time it buys without hits, or the slower
// run that makes the next coins easier.
constexpr float PowerBonus = 8.0f;
constexpr float MultiplierBonus = 3.0f;
// A broken combo loses the coin and the bonus the combo was heading for.
constexpr float MissedCoin = 1.0f;
constexpr float MissedPerCombo = 0.3f;
constexpr float Hit = 10.0f;
constexpr float Snap = 200.0f;
constexpr float WallPerSecond = 4.0f;
// Nearer things weigh more: the far ones will be seen better later.
constexpr float FarDiscount = 0.3f;
// Among equal plans, the one that does less.
constexpr float SteerPerSecond = 0.02f;
constexpr float JumpCost = 0.1f;
// A coin reaches the body within this much along the run beyond its ends.
constexpr float CoinAlong = 0.15f;
constexpr float CoinBelowFeet = 0.25f;
constexpr float CoinAboveBody = 0.55f;

constexpr float QuickVeers[] = {0.15f, 0.3f, 0.5f, 0.8f, 1.2f};
constexpr float ThoroughVeers[] = {0.1f, 0.2f, 0.35f, 0.5f, 0.75f, 1.0f, 1.5f};
constexpr float SecondVeers[] = {0.3f, 0.6f, 1.0f, 1.5f};
constexpr float QuickJumps[] = {0.0f, 0.1f, 0.2f, 0.35f, 0.5f, 0.75f, 1.0f};
constexpr float ThoroughJumps[] = {0.0f,  0.06f, 0.12f, 0.2f, 0.3f, 0.4f,
                                   0.55f, 0.7f,  0.9f,  1.2f, 1.6f};

float PointsOf(const Sighting& coin, int combo) {
    if (combo % ComboBonusEvery == 0) {
        return static_cast<float>(combo);
    }
    return coin.What == Sighting::Kind::Cheese ? PlainPoints : SpecialPoints;
}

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

int HorizontalAt(float t, int first, float firstSeconds, int second, float secondSeconds) {
    if (t < firstSeconds) {
        return first;
    }
    return t < firstSeconds + secondSeconds ? second : 0;
}

bool Overlaps(float aFrom, float aTo, float bFrom, float bTo) {
    return aFrom <= bTo && bFrom <= aTo;
}

}  // namespace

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
    if (settings.Thorough) {
        // A straight run first, then a veer.
        for (const float seconds : {0.1f, 0.25f, 0.5f, 0.8f}) {
            for (const int second : {-1, 1}) {
                for (const float secondSeconds : SecondVeers) {
                    steerings.push_back({0, seconds, second, secondSeconds});
                }
            }
        }
    }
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
    Choice best;
    bool first = true;
    for (const Steering& steering : steerings) {
        for (const JumpAt& jump : jumps) {
            const float value = Score(sorted, situation, steering, jump, settings.Horizon);
            if (first || value > best.Value) {
                first = false;
                best = {steering.First, jump.Seconds == 0 ? jump.Jump : Jump::None, value};
            }
        }
    }
    return best;
}

float SwipePlanner::Score(const std::vector<Sighting>& things, const Situation& situation,
                          const Steering& steering, const JumpAt& jump, float horizon) {
    enum class Fate { Pending, Done };
    std::vector<Fate> fates(things.size(), Fate::Pending);
    MovementModel::State mouse = situation.Mouse;
    mouse.Side = 0;
    int combo = situation.Combo;
    float value = jump.Jump == Jump::None ? 0 : -JumpCost;
    value -= SteerPerSecond * (steering.FirstSeconds * std::abs(steering.First) +
                               steering.SecondSeconds * std::abs(steering.Second));
    float along = 0;
    std::size_t from = 0;
    for (float t = 0; t < horizon; t += StepSeconds) {
        if (jump.Jump != Jump::None && t <= jump.Seconds && jump.Seconds < t + StepSeconds) {
            MovementModel::StartJump(mouse, jump.Jump);
        }
        MovementModel::Advance(mouse,
                               HorizontalAt(t, steering.First, steering.FirstSeconds,
                                            steering.Second, steering.SecondSeconds),
                               StepSeconds);
        along += mouse.Speed * StepSeconds;
        const float weight = 1 - FarDiscount * t / horizon;
        const float height = MovementModel::Height(mouse);
        if (std::abs(mouse.Side - situation.CorridorSide) > WallsAt) {
            value -= WallPerSecond * StepSeconds;
        }
        while (from < things.size() && fates[from] == Fate::Done) {
            ++from;
        }
        for (std::size_t i = from; i < things.size(); ++i) {
            const Sighting& thing = things[i];
            if (thing.Ahead - thing.HalfDepth > along + Nose + CoinAlong) {
                break;
            }
            if (fates[i] == Fate::Done) {
                continue;
            }
            const float side = std::abs(mouse.Side - thing.Side);
            if (thing.IsCoin()) {
                const float middle = (thing.Bottom + thing.Top) / 2;
                if (thing.Ahead < along - Rump - CoinAlong) {
                    fates[i] = Fate::Done;
                    value -= weight * (MissedCoin + MissedPerCombo * static_cast<float>(combo));
                    combo = 0;
                } else if (thing.Ahead <= along + Nose + CoinAlong && side < CoinReach &&
                           middle > height - CoinBelowFeet &&
                           middle < height + BodyHeight + CoinAboveBody) {
                    fates[i] = Fate::Done;
                    ++combo;
                    value += weight * (PointsOf(thing, combo) + BonusOf(thing));
                }
                continue;
            }
            if (thing.Ahead + thing.HalfDepth < along - Rump) {
                fates[i] = Fate::Done;
            } else if (!situation.Invincible &&
                       Overlaps(thing.Ahead - thing.HalfDepth, thing.Ahead + thing.HalfDepth,
                                along - Rump, along + Nose) &&
                       side < thing.HalfWidth + BodyRadius && height < thing.Top &&
                       height + BodyHeight > thing.Bottom) {
                fates[i] = Fate::Done;
                value -= weight * (thing.What == Sighting::Kind::Trap ? Snap : Hit);
            }
        }
    }
    return value;
}

}  // namespace mm::game
