#pragma once

#include "engine/ui/PointerEventData.h"

namespace mm {

// Told when a pointer leaves the object and all of its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace mm
