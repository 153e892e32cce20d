#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

namespace mm::game {

// Takes part in single-finger swipes. Positions are screen pixels; `direction` is the
// displacement from the swipe's start point.
class ISwipeHandler {
public:
    virtual ~ISwipeHandler() = default;
    virtual bool IsHit(const Touch& touch) = 0;
    virtual void OnSwipeStart(Vector2 start) = 0;
    virtual void OnSwipe(Vector2 direction) = 0;
    virtual void OnSwipeEnd(Vector2 end) = 0;
};

}  // namespace mm::game
