/*
 * Lets a key change at most once a frame; an opposite change waits for the next BeginFrame.
 */
#include "engine/input/KeyTracker.h"

namespace mm {

void KeyTracker::BeginFrame() {
    _pressed.reset();
    _released.reset();
    // Take empties the store before Apply may defer again: down, up, down in one frame spreads
    // over three.
    for (const InputEvent& event : _deferred.Take()) {
        Apply(event);
    }
}

void KeyTracker::Apply(const InputEvent& event) {
    const bool down = event.Type == InputEvent::Kind::KeyDown;
    if (!down && event.Type != InputEvent::Kind::KeyUp) {
        return;
    }
    const std::size_t key = Index(event.KeyCode);
    if (_deferred.Holds(event) || (down ? _released[key] : _pressed[key])) {
        _deferred.Defer(event);
        return;
    }
    if (_held[key] == down) {
        return;
    }
    _held[key] = down;
    (down ? _pressed : _released)[key] = true;
}

}  // namespace mm
