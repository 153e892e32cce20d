#pragma once

#include <climits>
#include <cstdint>
#include <span>

#include "engine/core/Random.h"

namespace mm::game {

// A value with a relative frequency. Weight 0 keeps the entry in its list without ever drawing
// it.
template <class T>
struct Weighted {
    T Data{};
    int Weight = 1;

    // One value drawn by weight: entry k of the list stands for Weight(k) consecutive indices of
    // [0, sum of weights), and one index is drawn from that range. T{} when nothing can be drawn:
    // an empty list, only zero weights, any negative weight, or weights whose sum overflows.
    static T GetRandom(std::span<const Weighted<T>> weightedObjects);
};

template <class T>
T Weighted<T>::GetRandom(std::span<const Weighted<T>> weightedObjects) {
    std::int64_t total = 0;
    for (const Weighted<T>& entry : weightedObjects) {
        if (entry.Weight < 0) {
            return T{};
        }
        total += entry.Weight;
    }
    if (total == 0 || total > INT_MAX) {
        return T{};
    }
    int index = Random::Range(0, static_cast<int>(total));
    for (const Weighted<T>& entry : weightedObjects) {
        if (index < entry.Weight) {
            return entry.Data;
        }
        index -= entry.Weight;
    }
    return T{};
}

}  // namespace mm::game
