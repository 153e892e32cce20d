#include "game/sim/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/InputEvent.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/collidables/CoinBehavior.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/Obstacle.h"
#include "game/labyrinth/PathObject.h"
#include "game/run/MouseTrap.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// The swipe area measures a swipe frame by frame: a few frames each well past its threshold.
constexpr int SwipeFrames = 3;
constexpr float UpStep = 80.0f;
// A veering finger moves this far each frame, from this far in from the screen's edge.
constexpr float SideStep = 24.0f;
constexpr float SideMargin = 0.1f;
// Each frame of a moving finger keeps the jump going: a high jump is a long slow swipe up from
// near the bottom of the screen.
constexpr int HighJumpFrames = 24;
constexpr float HighJumpStep = 30.0f;
constexpr double FrameSeconds = 1.0 / 60.0;
// Between two swipes, so that each starts its own pulse.
constexpr double PauseSeconds = 0.1;
// A trap is never jumped: it counts as higher than any jump.
constexpr float TrapHeight = 100.0f;

bool InView(const AutoPlayer::Sight& sight) {
    return sight.Ahead > 0 && sight.Ahead < AutoPlayer::LookAhead &&
           std::abs(sight.Side) < AutoPlayer::InReach;
}

// The nearer of two sights ahead.
void KeepNearest(std::optional<AutoPlayer::Sight>& nearest, const AutoPlayer::Sight& sight) {
    if (InView(sight) && (!nearest || sight.Ahead < nearest->Ahead)) {
        nearest = sight;
    }
}

AutoPlayer::Sight SightOf(const Vector3& at, const Vector3& origin, const Vector3& forward,
                          const Vector3& right) {
    const Vector3 offset = at - origin;
    return {Vector3::Dot(offset, forward), Vector3::Dot(offset, right), offset.y};
}

bool JumpDistance(float ahead) {
    return ahead >= AutoPlayer::JumpFrom && ahead <= AutoPlayer::JumpUntil;
}

AutoPlayer::Move Away(float side) {
    return side >= 0 ? AutoPlayer::Move::Left : AutoPlayer::Move::Right;
}

}  // namespace

AutoPlayer::Move AutoPlayer::Decide(const std::optional<Sight>& obstacle,
                                    const std::optional<Sight>& coin) {
    const bool highCoin = coin && coin->Top > CoinNeedsJump;
    if (obstacle && std::abs(obstacle->Side) < InTheWay) {
        if (obstacle->Top > JumpClears) {
            return Away(obstacle->Side);
        }
        if (!JumpDistance(obstacle->Ahead)) {
            return Move::None;
        }
        return highCoin && std::abs(coin->Ahead - obstacle->Ahead) < OnTop ? Move::HighJump
                                                                           : Move::Jump;
    }
    if (!coin) {
        return Move::None;
    }
    if (std::abs(coin->Side) > CoinOffLine) {
        return coin->Side > 0 ? Move::Right : Move::Left;
    }
    return highCoin && JumpDistance(coin->Ahead) ? Move::HighJump : Move::None;
}

void AutoPlayer::SetRun(RunController& controller, ScriptedInputBackend& input) {
    _controller = controller;
    _input = &input;
}

void AutoPlayer::Update() {
    if (!_controller || !_controller->Running()) {
        // A finger held on past the run's end would lie on the menus that follow.
        release();
        return;
    }
    if (Time::RealtimeSinceStartupAsDouble() < _busyUntil) {
        return;
    }
    const Player& mouse = _controller->GetPlayer();
    const Vector3 origin = mouse.GetTransform().Position();
    const Vector3 forward = mouse.Rotation * Vector3{0, 0, -1};
    // The side a right pulse tilts the mouse towards.
    const Vector3 right = mouse.Rotation * Vector3{-1, 0, 0};
    const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const std::vector<Container*> containers = containersInLine(forward);
    const Move move = Decide(nearestObstacle(containers, origin, forward, right),
                             nearestCoin(containers, origin, forward, right));
    if (move == Move::Left || move == Move::Right) {
        steer(move);
        return;
    }
    release();
    switch (move) {
        case Move::Jump:
            swipe(middle, {0, UpStep}, SwipeFrames);
            break;
        case Move::HighJump:
            swipe({middle.x, Screen::Height() * 0.05f}, {0, HighJumpStep}, HighJumpFrames);
            break;
        case Move::Left:
        case Move::Right:
        case Move::None:
            break;
    }
}

void AutoPlayer::steer(Move side) {
    const float width = static_cast<float>(Screen::Width());
    const float step = side == Move::Right ? SideStep : -SideStep;
    const float next = _finger.x + step;
    if (_steering != side || next < 0 || next > width) {
        release();
        _finger = {side == Move::Right ? width * SideMargin : width * (1 - SideMargin),
                   Screen::Height() * 0.5f};
        send(Time::RealtimeSinceStartupAsDouble(),
             InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, _finger));
        _steering = side;
    }
    _finger.x += step;
    send(Time::RealtimeSinceStartupAsDouble() + FrameSeconds,
         InputEvent::Pointer(InputEvent::Kind::PointerMove, 0, _finger));
}

void AutoPlayer::release() {
    if (_steering == Move::None) {
        return;
    }
    send(Time::RealtimeSinceStartupAsDouble(),
         InputEvent::Pointer(InputEvent::Kind::PointerUp, 0, _finger));
    _steering = Move::None;
}

// The containers of the stretch the mouse runs along: a corridor running another way lies
// behind a wall, however near.
std::vector<Container*> AutoPlayer::containersInLine(const Vector3& forward) const {
    std::vector<Container*> inLine;
    for (const auto& box : _controller->Builder().LabyrinthBoxes()) {
        if (!box) {
            continue;
        }
        for (const Ref<Container>& container : box->Containers()) {
            if (container &&
                std::abs(Vector3::Dot(container->GetTransform().Forward(), forward)) > InLine) {
                inLine.push_back(container.Get());
            }
        }
    }
    return inLine;
}

// An obstacle's top is that of its solid colliders; its place, their centre.
std::optional<AutoPlayer::Sight> AutoPlayer::nearestObstacle(
    const std::vector<Container*>& containers, const Vector3& origin, const Vector3& forward,
    const Vector3& right) const {
    std::optional<Sight> nearest;
    for (const Container* container : containers) {
        for (Obstacle* obstacle : container->GetPathObjects<Obstacle>()) {
            for (const Collider* collider :
                 obstacle->GetSceneObject().GetComponentsInChildren<Collider>()) {
                if (collider->IsTrigger()) {
                    continue;
                }
                const Bounds bounds = collider->Bounds();
                Sight sight = SightOf(bounds.center, origin, forward, right);
                sight.Top = dynamic_cast<MouseTrap*>(obstacle) != nullptr
                                ? TrapHeight
                                : bounds.max().y - origin.y;
                KeepNearest(nearest, sight);
            }
        }
    }
    return nearest;
}

std::optional<AutoPlayer::Sight> AutoPlayer::nearestCoin(const std::vector<Container*>& containers,
                                                         const Vector3& origin,
                                                         const Vector3& forward,
                                                         const Vector3& right) const {
    std::optional<Sight> nearest;
    for (const Container* container : containers) {
        for (PathObject* pathObject : container->GetPathObjects()) {
            for (CoinBehavior* coin :
                 pathObject->GetSceneObject().GetComponentsInChildren<CoinBehavior>()) {
                const Sight sight =
                    SightOf(coin->GetTransform().Position(), origin, forward, right);
                if (std::abs(sight.Side) - CoinOffLine <= sight.Ahead * VeerPerMetre) {
                    KeepNearest(nearest, sight);
                }
            }
        }
    }
    return nearest;
}

// A touch at `from`, `step` pixels further on each of `frames` frames, then lifted.
void AutoPlayer::swipe(Vector2 from, Vector2 step, int frames) {
    double at = std::max(Time::RealtimeSinceStartupAsDouble(), _busyUntil);
    Vector2 position = from;
    send(at, InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, position));
    for (int frame = 0; frame < frames; ++frame) {
        at += FrameSeconds;
        position = position + step;
        send(at, InputEvent::Pointer(InputEvent::Kind::PointerMove, 0, position));
    }
    at += FrameSeconds;
    send(at, InputEvent::Pointer(InputEvent::Kind::PointerUp, 0, position));
    _busyUntil = at + PauseSeconds;
}

// On a real clock a frame can be shorter than the frame time a moving finger is scheduled ahead
// by: an event never goes before one already sent.
void AutoPlayer::send(double at, const InputEvent& event) {
    _lastEventAt = std::max(at, _lastEventAt);
    _input->Add(_lastEventAt, event);
}

}  // namespace mm::game
