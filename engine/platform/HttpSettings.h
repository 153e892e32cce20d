#pragma once

#include <chrono>
#include <cstddef>

namespace mm {

struct HttpSettings {
    // For the whole request, connecting included: a dead network must not freeze the game.
    std::chrono::milliseconds timeout{3000};
    // A longer answer is refused rather than held in memory.
    std::size_t maxBodyBytes = 1 << 20;
};

}  // namespace mm
