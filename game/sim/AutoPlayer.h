#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
struct InputEvent;
class ScriptedInputBackend;
}  // namespace mm

namespace mm::game {
class Container;
class RunController;

// A bot that plays like a decent player. It looks at the path objects ahead of the mouse, veers
// away from obstacles and traps and towards coins, and jumps where a jump clears an obstacle or
// takes a coin. It acts only through touches fed to the input system, so the swipe area turns
// them into the same pulses a player's swipes start; a veer is a finger kept moving sideways.
class AutoPlayer final : public Component {
public:
    // How far ahead (along the run) the bot looks, and how close to the mouse's line an
    // obstacle must be to be in the way.
    static constexpr float LookAhead = 6.0f;
    // Objects further to the side lie in another stretch of the corridor.
    static constexpr float InReach = 1.8f;
    // A container whose axis is this close to the mouse's heading (the cosine) lies in the
    // stretch the mouse runs along.
    static constexpr float InLine = 0.9f;
    static constexpr float InTheWay = 0.55f;
    // A coin this far to the side is worth a veer.
    static constexpr float CoinOffLine = 0.25f;
    // How far to the side a held veer carries the mouse per metre it runs: a coin further
    // off than that is let go, and the bot makes for the next.
    static constexpr float VeerPerMetre = 0.18f;
    // Obstacles no higher than this above the floor are cleared by a jump; coins higher than
    // this need one.
    static constexpr float JumpClears = 0.6f;
    static constexpr float CoinNeedsJump = 0.7f;
    // A jump taken this far before the object lands the mouse beyond it.
    static constexpr float JumpFrom = 1.2f;
    static constexpr float JumpUntil = 2.6f;

    // A coin this close (along the run) to a low obstacle lies on top of it.
    static constexpr float OnTop = 0.5f;

    // A hop clears low obstacles; a high jump, the finger kept moving up, reaches high coins.
    enum class Move { None, Left, Right, Jump, HighJump };

    // What the bot would do for one object ahead: `ahead` along the run, `side` to the right of
    // the mouse's line, `top` its height above the mouse's feet.
    struct Sight {
        float Ahead = 0;
        float Side = 0;
        float Top = 0;
    };
    static Move Decide(const std::optional<Sight>& obstacle, const std::optional<Sight>& coin);

    void SetRun(RunController& controller, ScriptedInputBackend& input);

protected:
    void Update() override;

private:
    std::vector<Container*> containersInLine(const Vector3& forward) const;
    std::optional<Sight> nearestObstacle(const std::vector<Container*>& containers,
                                         const Vector3& origin, const Vector3& forward,
                                         const Vector3& right) const;
    std::optional<Sight> nearestCoin(const std::vector<Container*>& containers,
                                     const Vector3& origin, const Vector3& forward,
                                     const Vector3& right) const;
    void swipe(Vector2 from, Vector2 step, int frames);
    // Keeps a finger moving sideways, as a player holds a veer, for as long as it is wanted.
    void steer(Move side);
    void release();
    void send(double at, const InputEvent& event);

    Ref<RunController> _controller;
    ScriptedInputBackend* _input = nullptr;
    // Real time until which the last swipe's touches are scheduled.
    double _busyUntil = 0;
    double _lastEventAt = 0;
    Move _steering = Move::None;
    Vector2 _finger;
};

}  // namespace mm::game
