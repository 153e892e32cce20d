#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/sim/Lookout.h"
#include "game/sim/MovementModel.h"
#include "game/sim/ReactionDelay.h"
#include "game/sim/SwipePlanner.h"

namespace mm {
class ScriptedInputBackend;
}  // namespace mm

namespace mm::game {
class RunController;

// A player for measuring the game, which acts only through touches fed to the input system: the
// swipe area turns them into the same pulses a player's swipes start. A veer is a finger kept
// moving sideways, a hop a flick up, a full jump a longer swipe up; the finger moves up now and
// then to jump while it veers.
//
// The bot plays as a good human player: it sees the stretch ahead as the camera shows it, as far
// as the view reaches and not round the corner, acts on a thing only a reaction time after it
// came into sight and plans simple moves (one veer, one jump). The oracle knows the whole stretch
// at once and plans two veers and a jump at a finer choice of moments, more often: the best the
// movement allows as far as its planner finds it.
class AutoPlayer final : public Component {
public:
    enum class Kind { Bot, Oracle };

    // How far down the stretch the run camera shows things clearly enough to act on.
    static constexpr float BotSight = 10.0f;
    static constexpr float OracleSight = 40.0f;

    void SetRun(RunController& controller, ScriptedInputBackend& input, Kind kind = Kind::Bot);

    // What each kind of player plans with.
    static SwipePlanner::Settings PlannerSettings(Kind kind);

protected:
    void Update() override;

private:
    void plan(const Lookout::View& view, double now);
    // Moves the finger for this frame's part of the command.
    void play(double now);
    void startJump(MovementModel::Jump jump, float speed, double now);
    void touch(InputEvent::Kind kind, Vector2 at);
    void lift();
    void stop();

    Ref<RunController> _controller;
    ScriptedInputBackend* _input = nullptr;
    Kind _kind = Kind::Bot;
    ReactionDelay _delay;
    // The mouse's jump as the model follows it, and the height it runs at.
    MovementModel::State _jump;
    float _floor = 0;
    int _framesToPlan = 0;
    int _horizontal = 0;
    // A jump asked for that the finger has not swiped yet, and until when (game time) it must
    // keep swiping up for a full jump.
    bool _upPending = false;
    double _holdUpUntil = 0;
    int _framesSinceUp = 0;
    bool _fingerDown = false;
    Vector2 _finger;
    double _lastEventAt = 0;
};

}  // namespace mm::game
