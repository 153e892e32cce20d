#pragma once

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// The preparation of a menu shown after the mouse was snapped by a trap. A menu that is also
// an IPreparable (every Menu is) gives this Prepare a body of its own through an intermediate
// class that overrides it and forwards to a differently named function: C++ has no explicit
// interface implementation, so one Prepare would otherwise serve both.
class ISnapMenu {
public:
    virtual ~ISnapMenu() = default;
    virtual FrameTask Prepare() = 0;
};

}  // namespace mm::game
