#pragma once

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// Gives the Prepare() of one preparation interface I a body of its own. The interfaces of a menu
// (IPreparable through Menu, ISnapMenu, ITimeoutMenu) share that one signature, and C++ has no
// explicit interface implementation: a menu that implements several derives from
// PreparationOf<I> for each and overrides PrepareFor(I*) for each.
template <class I>
class PreparationOf : public I {
public:
    FrameTask Prepare() final { return PrepareFor(static_cast<I*>(nullptr)); }

protected:
    virtual FrameTask PrepareFor(I* variant) = 0;
};

}  // namespace mm::game
