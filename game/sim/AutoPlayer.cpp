#include "game/sim/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// The sine of the body's angle to the stretch beyond which it is being led round a corner.
constexpr float Cornering = 0.35f;
constexpr double HalfFrame = 1.0 / 120.0;

}  // namespace

void AutoPlayer::SetRun(RunController& controller, ScriptedInputBackend& input, Kind kind) {
    _controller = controller;
    _finger.emplace(input);
    _kind = kind;
}

AutoPlayer::Style AutoPlayer::StyleOf(Kind kind) {
    // A player thinks in moments; the oracle plans more often.
    return kind == Kind::Bot ? Style{{2.5f, false}, 10.0f, 6, true}
                             : Style{{3.5f, true}, 40.0f, 3, false};
}

void AutoPlayer::Update() {
    const std::optional<Lookout::View> view =
        _controller ? Lookout::Look(*_controller, StyleOf(_kind).Sight, _floor) : std::nullopt;
    if (!view) {
        // A finger held on past the run's end would lie on the menus that follow.
        stop();
        return;
    }
    const double now = Time::GameTimeAsDouble();
    _jump.Speed = view->Mouse.Speed;
    MovementModel::Advance(_jump, 0, Time::DeltaTime());
    if (_jump.Jumping == MovementModel::Jump::None) {
        _floor = _controller->GetPlayer().GetTransform().Position().y;
    }
    // What comes into sight is seen at once, and known a reaction time later.
    const Style style = StyleOf(_kind);
    const std::vector<Sighting> known =
        style.Delayed ? _delay.Known(view->Things, now) : view->Things;
    if (--_framesToPlan <= 0) {
        _framesToPlan = style.PlanEvery;
        plan(*view, known, now);
    }
    if (_plannedJump.Jump != MovementModel::Jump::None && now >= _plannedJumpAt - HalfFrame) {
        if (MovementModel::CanJump(_jump)) {
            startJump(_plannedJump.Jump, view->Mouse.Speed, now);
        }
        _plannedJump = {};
    }
    _finger->Play(_horizontal, now);
}

void AutoPlayer::plan(const Lookout::View& view, const std::vector<Sighting>& known, double now) {
    SwipePlanner::Situation situation;
    situation.Mouse = view.Mouse;
    situation.Cornering = std::abs(view.Mouse.Heading) > Cornering;
    if (situation.Cornering) {
        // The wall turns the mouse into the stretch.
        situation.Mouse.Heading = 0;
    }
    situation.Mouse.Jumping = _jump.Jumping;
    situation.Mouse.JumpClock = _jump.JumpClock;
    situation.Combo = _controller->Combo().Count();
    situation.Invincible = _controller->GetPlayer().IsInvincible();
    situation.CorridorSide = view.CorridorSide;
    if (_plannedJump.Jump != MovementModel::Jump::None) {
        situation.Planned = {_plannedJump.Jump,
                             static_cast<float>(std::max(0.0, _plannedJumpAt - now))};
    }
    const SwipePlanner::Choice choice =
        SwipePlanner::Plan(known, situation, StyleOf(_kind).Planner);
    _horizontal = choice.Horizontal;
    _plannedJump = choice.Jump;
    _plannedJumpAt = now + choice.Jump.Seconds;
}

void AutoPlayer::startJump(MovementModel::Jump jump, float speed, double now) {
    MovementModel::StartJump(_jump, jump);
    _finger->Jump(jump == MovementModel::Jump::Full ? now + MovementModel::FullJumpHold(speed)
                                                    : now);
}

void AutoPlayer::stop() {
    if (_finger) {
        _finger->Lift();
    }
    _delay.Forget();
    _jump = {};
    _horizontal = 0;
    _plannedJump = {};
    _framesToPlan = 0;
}

}  // namespace mm::game
