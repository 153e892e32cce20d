#include "engine/core/Random.h"

#include <array>
#include <bit>
#include <cmath>

namespace mm {

namespace {

using State = std::array<std::uint32_t, 4>;

// splitmix64 spreads a small seed over the whole state (and never gives an all-zero one).
State Seeded(std::uint64_t seed) {
    State state{};
    for (std::size_t i = 0; i < state.size(); i += 2) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        state[i] = static_cast<std::uint32_t>(z);
        state[i + 1] = static_cast<std::uint32_t>(z >> 32);
    }
    return state;
}

State& GlobalState() {
    static State s_state = Seeded(0);
    return s_state;
}

std::uint32_t Next() {
    State& s = GlobalState();
    const std::uint32_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

// Lemire's multiply-and-reject: uniform in [0, range) for any range > 0.
std::uint32_t Below(std::uint32_t range) {
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Up to 2^32 - 1 for the full int range: fits unsigned, not int.
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(range)));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    constexpr float Steps = 16777215.0f;
    return static_cast<float>(Next() >> 8) / Steps;
}

void Random::InitState(std::uint32_t seed) {
    GlobalState() = Seeded(seed);
}

}  // namespace mm
