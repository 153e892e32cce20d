#pragma once

#include <vector>

#include "engine/input/DeferredEvents.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace mm {

// Turns pointer events into the touches of each frame, with their phases and deltas. A finger
// that goes down and up within one frame is reported Began in that frame and Ended in the next.
class TouchTracker {
public:
    // Ended and canceled touches leave, the others become stationary, held-over events apply.
    void BeginFrame();
    // Events other than pointer events are ignored.
    void Apply(const InputEvent& event);
    const std::vector<Touch>& Touches() const { return _touches; }

private:
    Touch* Find(int finger);
    static void MoveTo(Touch& touch, Vector2 position);

    std::vector<Touch> _touches;
    DeferredEvents _deferred;
};

}  // namespace mm
