#pragma once

#include "engine/ui/PointerEventData.h"

namespace mm {

// Told when the pointer that went down on the object goes up, wherever it is then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace mm
