#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace mm {

// One finger in the current frame. Positions are pixels from the bottom-left corner of the
// screen; the delta is the movement since the previous frame (zero in the Began frame).
struct Touch {
    int FingerId = 0;
    Vector2 Position;
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};

}  // namespace mm
