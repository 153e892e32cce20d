#pragma once

#include <string>

namespace mm {

// Opens a web address outside the game (the system's browser).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address was refused or the opener could not be started.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace mm
