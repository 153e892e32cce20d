#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace mm {
class ScriptedInputBackend;
}  // namespace mm

namespace mm::game {

// The one finger a player swipes with, as touches fed to the input system: the swipe area turns
// them into the same pulses a player's swipes start. A veer is the finger kept moving sideways,
// a hop a flick up, a full jump a longer swipe up; while it veers the finger moves up now and
// then to keep a jump going. Near an edge of the screen it is lifted and put down again.
class SwipeFinger {
public:
    // A finger must move more than 0.55 (sideways) or 0.66 (up) of 36 pixels a frame for the
    // swipe area to see a pulse, whatever the screen.
    static constexpr float SideStep = 24.0f;
    static constexpr float UpStep = 30.0f;
    // While veering, every so many frames the finger moves up instead: a pulse outlasts the
    // frames between.
    static constexpr int UpEvery = 4;

    explicit SwipeFinger(ScriptedInputBackend& input) : _input(&input) {}

    // A swipe up from the next frame on, until `holdUntil` (game time) for a full jump.
    void Jump(double holdUntil);
    // This frame's touch: sideways while `horizontal` (-1, 0 or 1) veers, up while a jump wants
    // it, none while neither does.
    void Play(int horizontal, double now);
    void Lift();

private:
    void touch(InputEvent::Kind kind, Vector2 at);

    ScriptedInputBackend* _input;
    bool _upPending = false;
    double _holdUpUntil = 0;
    int _framesSinceUp = 0;
    bool _down = false;
    int _framesLifted = 1;
    Vector2 _at;
    double _lastEventAt = 0;
};

}  // namespace mm::game
