#pragma once

#include <string>

namespace mm {

// Why the ad SDK could not initialise, load or open; Code 0 and no message when nothing failed.
struct AdError {
    enum Code {
        None = 0,
        NotInitialized = 1,
        InitializeFailed = 2,
        NoFill = 3,
        NotLoaded = 4,
        OpenFailed = 5,
        NoScreen = 6,
        AlreadyShowing = 7,
    };

    int Code = None;
    std::string Message;
};

}  // namespace mm
