#pragma once

#include <bitset>

#include "engine/input/DeferredEvents.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace mm {

// Turns key events into the held, pressed and released keys of each frame. A key pressed and
// released within one frame is down in that frame and up in the next.
class KeyTracker {
public:
    void BeginFrame();
    // Events other than key events are ignored.
    void Apply(const InputEvent& event);

    bool Held(Key key) const { return _held[Index(key)]; }
    bool Pressed(Key key) const { return _pressed[Index(key)]; }
    bool Released(Key key) const { return _released[Index(key)]; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::bitset<KeyCount> _held;
    std::bitset<KeyCount> _pressed;
    std::bitset<KeyCount> _released;
    DeferredEvents _deferred;
};

}  // namespace mm
