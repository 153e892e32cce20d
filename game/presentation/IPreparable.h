#pragma once

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// The work a menu does before it is opened. An empty task counts as one frame of work.
class IPreparable {
public:
    virtual ~IPreparable() = default;
    virtual FrameTask Prepare() = 0;
};

}  // namespace mm::game
