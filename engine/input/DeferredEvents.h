#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace mm {

// Events held over to the next frame so that every press and every touch is seen for at least
// one frame. Once one event of a finger or key waits, its later events wait behind it, keeping
// their order.
class DeferredEvents {
public:
    void Defer(const InputEvent& event) { _events.push_back(event); }
    bool Holds(const InputEvent& event) const;
    // Hands out the held events, oldest first, and forgets them.
    std::vector<InputEvent> Take();

private:
    std::vector<InputEvent> _events;
};

}  // namespace mm
