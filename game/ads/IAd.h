#pragma once

#include <functional>

#include "engine/tasks/FrameTask.h"

namespace mm::game {

// An advert object of one network, through which the mediation and the ad manager show it.
class IAd {
public:
    using Callback = std::function<void()>;

    virtual ~IAd() = default;

    // Whether it can be shown now.
    virtual bool IsReady() const = 0;
    // The showing, which ends once one of the callbacks (any may be empty) has been called.
    virtual FrameTask Show(Callback finishedCallback, Callback skippedCallback,
                           Callback failedCallback) = 0;
};

}  // namespace mm::game
