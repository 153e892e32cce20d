#pragma once

#include <span>

#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

namespace mm::game {

// Takes part in two-finger pinches. Positions are screen pixels; `direction` is the displacement
// of the fingers' centre since the start, `ratio` the finger distance over the start distance,
// `rotation` the unsigned angle in degrees (0 to 180) between the start and the current finger
// vectors (first touch minus second).
class IPinchHandler {
public:
    virtual ~IPinchHandler() = default;
    // Whether this handler claims a gesture made by the screen's current touches.
    virtual bool IsHit(std::span<const Touch> touches) = 0;
    virtual void OnPinchStart(Vector2 center, float width) = 0;
    // Once per frame while two fingers stay down.
    virtual void OnPinch(Vector2 direction, float ratio, float rotation) = 0;
    // With the values of the last progress report.
    virtual void OnPinchEnd(Vector2 direction, float ratio, float rotation) = 0;
};

}  // namespace mm::game
