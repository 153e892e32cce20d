#pragma once

#include "engine/input/InputEvent.h"

namespace mm {

// An input event due at a time of the frame loop's real-time clock, in seconds.
struct TimedInputEvent {
    double Time = 0;
    InputEvent Event;
};

}  // namespace mm
