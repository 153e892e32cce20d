#pragma once

#include "engine/ui/PointerEventData.h"

namespace mm {

// Told when a pointer goes down and up on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace mm
