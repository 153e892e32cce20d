/*
 * Turns swipes and held keys into timed pulses and answers the steering queries from the timers
 * alone. Swipe progress arrives as the total displacement since the start, so OnSwipe subtracts
 * the previous total to get the frame's travel, has GetSwipeDirection classify it and passes the
 * result to Pulse. Update feeds the same Pulse from the keyboard, and OnSwipeEnd clears the total
 * for the next swipe.
 */
#include "game/input/SwipeHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "game/input/InputListener.h"

namespace mm::game {

SwipeHandler::SwipeHandler() {
    // A touch area, not a button: it shows no states.
    SetTransition(Transition::None);
}

bool SwipeHandler::IsHit(const Touch&) {
    // An inactive area could not run its pulses.
    return IsActiveAndEnabled() && IsInteractable();
}

void SwipeHandler::OnSwipeStart(Vector2) {}

void SwipeHandler::OnSwipe(Vector2 direction) {
    const SwipeDirection swipe = GetSwipeDirection(direction - _swipeDirection);
    _swipeDirection = direction;
    Pulse(swipe);
}

void SwipeHandler::OnSwipeEnd(Vector2) {
    _swipeDirection = Vector2();
}

float SwipeHandler::GetHorizontal() {
    return (_right.Active() ? 1.0f : 0.0f) - (_left.Active() ? 1.0f : 0.0f);
}

bool SwipeHandler::GetJump() {
    return _jump.Active();
}

SwipeHandler::SwipeDirection SwipeHandler::GetSwipeDirection(Vector2 distance) const {
    const float width = std::min(static_cast<float>(Screen::Width()), ReferenceWidth);
    // At 60 frames per second a 1080-pixel width gives 18, which is raised to 36. With the default
    // thresholds a frame then has to travel more than 19.8 pixels sideways or 23.76 vertically.
    const float t = std::max(width * Time::DeltaTime(), MinimumTravel);
    const float dx = std::abs(distance.x);
    const float dy = std::abs(distance.y);
    // A mainly vertical move that is too short falls through to the horizontal test: with t at 36,
    // dx 21 and dy 23 count as left or right.
    if (dy > dx && dy > t * VerticalThreshold) {
        return distance.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    }
    if (dx > t * HorizontalThreshold) {
        return distance.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }
    return SwipeDirection::None;
}

void SwipeHandler::Update() {
    if (!InputListener::KeysEnabled()) {
        return;
    }
    if (Input::GetKey(Key::UpArrow) || Input::GetKey(Key::Space)) {
        Pulse(SwipeDirection::Up);
    }
    // Both arrows held together cancel out and start no pulse.
    if (Input::GetKey(Key::LeftArrow) != Input::GetKey(Key::RightArrow)) {
        Pulse(Input::GetKey(Key::LeftArrow) ? SwipeDirection::Left : SwipeDirection::Right);
    }
}

void SwipeHandler::Pulse(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up:
            _jump.ActiveFor(PulseSeconds);
            break;
        case SwipeDirection::Left:
            // Ending the opposite pulse lets a reversal take effect at once; otherwise the two
            // would sum to 0 in GetHorizontal. The jump timer is left alone, so a jump can overlap
            // steering.
            _right.Reset();
            _left.ActiveFor(PulseSeconds);
            break;
        case SwipeDirection::Right:
            _left.Reset();
            _right.ActiveFor(PulseSeconds);
            break;
        case SwipeDirection::Down:
        case SwipeDirection::None:
            break;
    }
}

}  // namespace mm::game
