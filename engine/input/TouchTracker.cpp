/*
 * Keeps one touch per finger and moves it through its phases as pointer events come in. BeginFrame
 * has to run before the frame's new events: it drops finished touches, resets the others and
 * replays what was held over. Apply changes the list at once, unless the event would hide a phase
 * that no frame has shown yet; then it waits in the deferred events.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace mm {

namespace {

bool HasEnded(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::BeginFrame() {
    std::erase_if(_touches, HasEnded);
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = Vector2::zero();
    }
    // The replay needs the reset above: a held PointerUp now finds its finger Stationary instead
    // of Began and can end it, and a held PointerDown finds the ended touch gone.
    for (const InputEvent& event : _deferred.Take()) {
        Apply(event);
    }
}

void TouchTracker::Apply(const InputEvent& event) {
    if (!event.IsPointer()) {
        return;
    }
    if (_deferred.Holds(event)) {
        _deferred.Defer(event);
        return;
    }
    Touch* touch = Find(event.Finger);
    const bool ended = touch != nullptr && HasEnded(*touch);
    switch (event.Type) {
        case InputEvent::Kind::PointerDown:
            if (touch == nullptr) {
                _touches.push_back(
                    {event.Finger, event.Position, Vector2::zero(), TouchPhase::Began});
            } else if (ended) {
                _deferred.Defer(event);
            } else {
                // A second down for a finger that is already down counts as a move, so the finger
                // never gets two entries.
                MoveTo(*touch, event.Position);
            }
            break;
        case InputEvent::Kind::PointerMove:
            if (touch != nullptr && !ended) {
                MoveTo(*touch, event.Position);
            }
            break;
        default:
            if (touch == nullptr || ended) {
                break;
            }
            // Ending the touch now would overwrite Began before the frame is seen.
            if (touch->Phase == TouchPhase::Began) {
                _deferred.Defer(event);
                break;
            }
            MoveTo(*touch, event.Position);
            touch->Phase = event.Type == InputEvent::Kind::PointerUp ? TouchPhase::Ended
                                                                     : TouchPhase::Canceled;
            break;
    }
}

Touch* TouchTracker::Find(int finger) {
    const auto found = std::find_if(_touches.begin(), _touches.end(), [finger](const Touch& touch) {
        return touch.FingerId == finger;
    });
    return found == _touches.end() ? nullptr : &*found;
}

// The Began frame keeps a zero delta: the finger has no previous position.
void TouchTracker::MoveTo(Touch& touch, Vector2 position) {
    if (position == touch.Position) {
        return;
    }
    if (touch.Phase != TouchPhase::Began) {
        // Several moves in one frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
        touch.DeltaPosition += position - touch.Position;
        touch.Phase = TouchPhase::Moved;
    }
    touch.Position = position;
}

}  // namespace mm
