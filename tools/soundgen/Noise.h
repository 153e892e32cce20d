#pragma once

#include <cstdint>

namespace mm::tools {

// Seeded white noise (xorshift32): the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed != 0 ? seed : 1) {}

    // Uniform in [-1, 1).
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }
    // Uniform in [0, 1).
    double Unit() { return (Next() + 1.0) * 0.5; }

private:
    std::uint32_t _state;
};

}  // namespace mm::tools
