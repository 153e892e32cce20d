#pragma once

#include <string>

namespace mm {

// The player of this device as the games services know them.
struct LocalPlayer {
    std::string id;
    std::string userName;
    bool authenticated = false;
};

}  // namespace mm
