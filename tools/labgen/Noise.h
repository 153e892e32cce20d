#pragma once

#include <cstdint>

namespace mm::tools {

// A repeatable value in [0, 1) for a pair of integers and a seed: the generator's only source
// of variety, so its output never changes between runs.
inline float Noise(int a, int b, std::uint32_t seed = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(b) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

}  // namespace mm::tools
