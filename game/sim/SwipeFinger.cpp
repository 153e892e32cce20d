#include "game/sim/SwipeFinger.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/loop/Time.h"

namespace mm::game {

namespace {

// Where the finger goes down, as parts of the screen, and how near the edges it may go.
constexpr float GripLow = 0.15f;
constexpr float GripSide = 0.15f;
constexpr float EdgeMargin = 0.02f;
constexpr int LiftedFrames = 1;

}  // namespace

void SwipeFinger::Jump(double holdUntil) {
    _upPending = true;
    _holdUpUntil = holdUntil;
}

void SwipeFinger::Play(int horizontal, double now) {
    const bool up =
        _upPending || (now < _holdUpUntil && (horizontal == 0 || _framesSinceUp >= UpEvery));
    const Vector2 step =
        up ? Vector2{0, UpStep} : Vector2{static_cast<float>(horizontal) * SideStep, 0};
    if (step.x == 0 && step.y == 0) {
        return;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (!_down) {
        // A touch just lifted is still reported for a frame: a finger put down at once would
        // read as the old one jumping across the screen.
        if (_framesLifted++ < LiftedFrames) {
            return;
        }
        // A swipe starts where the finger goes down: it moves from the next frame on.
        const float x = horizontal > 0   ? width * GripSide
                        : horizontal < 0 ? width * (1 - GripSide)
                                         : width * 0.5f;
        touch(InputEvent::Kind::PointerDown, {x, height * GripLow});
        _down = true;
        return;
    }
    const Vector2 next = _at + step;
    if (next.x < width * EdgeMargin || next.x > width * (1 - EdgeMargin) ||
        next.y > height * (1 - EdgeMargin)) {
        // Put down again next frame, with the jump still to swipe.
        touch(InputEvent::Kind::PointerUp, _at);
        _down = false;
        _framesLifted = 0;
        return;
    }
    touch(InputEvent::Kind::PointerMove, next);
    _framesSinceUp = up ? 0 : _framesSinceUp + 1;
    _upPending = false;
}

void SwipeFinger::Lift() {
    if (_down) {
        touch(InputEvent::Kind::PointerUp, _at);
        _down = false;
        _framesLifted = 0;
    }
    _upPending = false;
    _holdUpUntil = 0;
}

void SwipeFinger::touch(InputEvent::Kind kind, Vector2 at) {
    _at = at;
    // Seen in the next frame; never before an event already sent.
    _lastEventAt = std::max(Time::RealtimeSinceStartupAsDouble(), _lastEventAt);
    _input->Add(_lastEventAt, InputEvent::Pointer(kind, 0, at));
}

}  // namespace mm::game
