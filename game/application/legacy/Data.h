#pragma once

#include <cstdint>

namespace mm::game::legacy {

// The player record of the first version of the save file.
struct Data {
    // The best highscore-mode score.
    std::uint32_t Hs = 0;
};

}  // namespace mm::game::legacy
