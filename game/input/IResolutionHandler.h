#pragma once

#include "engine/input/Resolution.h"

namespace mm::game {

// Told when the screen changes both its width and its height.
class IResolutionHandler {
public:
    virtual ~IResolutionHandler() = default;
    virtual void ResolutionHandler(Resolution resolution) = 0;
};

}  // namespace mm::game
