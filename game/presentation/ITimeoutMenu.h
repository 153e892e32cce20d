#pragma once

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// The preparation of a menu shown after a run ran out of time; implemented beside IPreparable
// as ISnapMenu is.
class ITimeoutMenu {
public:
    virtual ~ITimeoutMenu() = default;
    virtual FrameTask Prepare() = 0;
};

}  // namespace mm::game
