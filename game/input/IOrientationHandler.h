#pragma once

#include "engine/input/ScreenOrientation.h"

namespace mm::game {

// Told when the screen turns to another known orientation.
class IOrientationHandler {
public:
    virtual ~IOrientationHandler() = default;
    virtual void OrientationHandler(ScreenOrientation orientation) = 0;
};

}  // namespace mm::game
