#pragma once

#include "engine/ui/PointerEventData.h"

namespace mm {

// Told each frame in which the pointer that went down on the object moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace mm
