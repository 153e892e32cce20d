#pragma once

#include <cstdint>
#include <vector>

namespace mm {

// Pixels of 8-bit red, green, blue and alpha, the top row first.
struct Rgba8Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

}  // namespace mm
