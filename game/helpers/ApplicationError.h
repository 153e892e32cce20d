#pragma once

#include <stdexcept>

namespace mm::game {

// A failure of the game's own flow with a fixed message that callers and logs rely on.
class ApplicationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mm::game
