#pragma once

#include <cstdint>

namespace mm {

// The one global generator (xoshiro128**). It starts from a fixed seed, so that a program that
// never seeds it (a test, a generator) draws the same numbers every time; the game seeds it with
// a seed of its own choosing. Draw from the main thread only.
class Random {
public:
    Random() = delete;

    // A whole number in [min, max), every value equally likely; min when max <= min.
    static int Range(int min, int max);
    // A number between min and max, both included, in either order.
    static float Range(float min, float max);
    // A number in [0, 1], both included.
    static float Value();

    // Makes the sequence that follows reproducible.
    static void InitState(std::uint32_t seed);
};

}  // namespace mm
