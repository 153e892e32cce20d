#include "game/sim/AutoPlayer.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/Time.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// A finger must move more than 0.55 (sideways) or 0.66 (up) of 36 pixels a frame for the swipe
// area to see a pulse, whatever the screen.
constexpr float SideStep = 24.0f;
constexpr float UpStep = 30.0f;
// While veering, every so many frames the finger moves up instead, to keep a jump going: a
// pulse outlasts the frames between.
constexpr int UpEvery = 4;
// Where a finger goes down, as parts of the screen, and how near the edges it may go.
constexpr float GripLow = 0.15f;
constexpr float GripSide = 0.15f;
constexpr float EdgeMargin = 0.02f;
// Frames between two plans: a player thinks in moments, the oracle more often.
constexpr int BotPlanEvery = 6;
constexpr int OraclePlanEvery = 3;

}  // namespace

void AutoPlayer::SetRun(RunController& controller, ScriptedInputBackend& input, Kind kind) {
    _controller = controller;
    _input = &input;
    _kind = kind;
}

SwipePlanner::Settings AutoPlayer::PlannerSettings(Kind kind) {
    return kind == Kind::Bot ? SwipePlanner::Settings{2.5f, false}
                             : SwipePlanner::Settings{3.5f, true};
}

void AutoPlayer::Update() {
    const std::optional<Lookout::View> view =
        _controller
            ? Lookout::Look(*_controller, _kind == Kind::Bot ? BotSight : OracleSight, _floor)
            : std::nullopt;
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
    if (--_framesToPlan <= 0) {
        _framesToPlan = _kind == Kind::Bot ? BotPlanEvery : OraclePlanEvery;
        plan(*view, now);
    }
    play(now);
}

void AutoPlayer::plan(const Lookout::View& view, double now) {
    SwipePlanner::Situation situation;
    situation.Mouse = view.Mouse;
    situation.Mouse.Jumping = _jump.Jumping;
    situation.Mouse.JumpClock = _jump.JumpClock;
    situation.Combo = _controller->Combo().Count();
    situation.Invincible = _controller->GetPlayer().IsInvincible();
    situation.CorridorSide = view.CorridorSide;
    const std::vector<Sighting> known =
        _kind == Kind::Bot ? _delay.Known(view.Things, now) : view.Things;
    const SwipePlanner::Choice choice =
        SwipePlanner::Plan(known, situation, PlannerSettings(_kind));
    _horizontal = choice.Horizontal;
    if (choice.Jump != MovementModel::Jump::None && MovementModel::CanJump(_jump)) {
        startJump(choice.Jump, view.Mouse.Speed, now);
    }
}

void AutoPlayer::startJump(MovementModel::Jump jump, float speed, double now) {
    MovementModel::StartJump(_jump, jump);
    _upPending = true;
    _holdUpUntil =
        jump == MovementModel::Jump::Full ? now + MovementModel::FullJumpHold(speed) : now;
}

void AutoPlayer::play(double now) {
    const bool up =
        _upPending || (now < _holdUpUntil && (_horizontal == 0 || _framesSinceUp >= UpEvery));
    const Vector2 step =
        up ? Vector2{0, UpStep} : Vector2{static_cast<float>(_horizontal) * SideStep, 0};
    if (step.x == 0 && step.y == 0) {
        return;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (!_fingerDown) {
        // The swipe starts where the finger goes down: it moves from the next frame on.
        const float x = _horizontal > 0   ? width * GripSide
                        : _horizontal < 0 ? width * (1 - GripSide)
                                          : width * 0.5f;
        touch(InputEvent::Kind::PointerDown, {x, height * GripLow});
        _fingerDown = true;
        return;
    }
    const Vector2 next = _finger + step;
    if (next.x < width * EdgeMargin || next.x > width * (1 - EdgeMargin) ||
        next.y > height * (1 - EdgeMargin)) {
        lift();
        return;
    }
    touch(InputEvent::Kind::PointerMove, next);
    _framesSinceUp = up ? 0 : _framesSinceUp + 1;
    _upPending = false;
}

void AutoPlayer::touch(InputEvent::Kind kind, Vector2 at) {
    _finger = at;
    // Seen in the next frame; never before an event already sent.
    _lastEventAt = std::max(Time::RealtimeSinceStartupAsDouble(), _lastEventAt);
    _input->Add(_lastEventAt, InputEvent::Pointer(kind, 0, at));
}

void AutoPlayer::lift() {
    if (_fingerDown) {
        touch(InputEvent::Kind::PointerUp, _finger);
        _fingerDown = false;
    }
}

void AutoPlayer::stop() {
    lift();
    _delay.Forget();
    _jump = {};
    _horizontal = 0;
    _upPending = false;
    _holdUpUntil = 0;
    _framesToPlan = 0;
}

}  // namespace mm::game
