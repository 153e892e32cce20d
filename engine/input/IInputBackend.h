#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace mm {

// Where touches and keys come from: the platform's event queue or a script.
class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    // Appends, in order, the events that arrived up to `realTime` (seconds of the frame loop's
    // real-time clock) and were not handed out before.
    virtual void Poll(double realTime, std::vector<InputEvent>& events) = 0;
};

}  // namespace mm
