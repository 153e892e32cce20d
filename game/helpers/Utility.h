#pragma once

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace mm::game {

// Generic list and angle functions.
class Utility {
public:
    // Calls `action` for each element in order; an empty action (a null std::function) still
    // walks the sequence.
    template <class Sequence, class Action>
    static void ForEach(Sequence&& sequence, const Action& action) {
        for (auto&& element : sequence) {
            if (IsCallable(action)) {
                action(element);
            }
        }
    }

    // Both bounds exclusive.
    template <class T>
    static bool InRange(const T& value, const T& from, const T& to) {
        return from < value && value < to;
    }

    // The sequence without its first `delta mod n` elements, followed by them. The remainder
    // keeps the sign of `delta`, and a negative one leaves the order as it is.
    template <class Sequence>
    static auto RotateLeft(const Sequence& sequence, int delta) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        std::vector<T> items(std::begin(sequence), std::end(sequence));
        const int count = static_cast<int>(items.size());
        if (count == 0) {
            return items;
        }
        const int d = delta % count;
        if (d <= 0) {
            return items;
        }
        std::vector<T> rotated(items.begin() + d, items.end());
        rotated.insert(rotated.end(), items.begin(), items.begin() + d);
        return rotated;
    }

    // Spreads the shorter list evenly into the longer one (on equal counts `first` is the
    // longer), then turns the result left by half the shorter count.
    template <class T>
    static std::vector<T> EquallyCombine(const std::vector<T>& first,
                                         const std::vector<T>& second) {
        if (first.empty()) {
            return second;
        }
        if (second.empty()) {
            return first;
        }
        const bool firstIsShort = first.size() < second.size();
        std::vector<T> combined = firstIsShort ? second : first;
        const std::vector<T>& shorter = firstIsShort ? first : second;
        const int longCount = static_cast<int>(combined.size());
        const int shortCount = static_cast<int>(shorter.size());
        const float spacing = static_cast<float>(longCount - 1) / static_cast<float>(shortCount);
        for (int i = 1; i <= shortCount; ++i) {
            const int offset = static_cast<int>(spacing * static_cast<float>(i));
            const auto index =
                std::min<std::size_t>(static_cast<std::size_t>(i + offset), combined.size());
            combined.insert(combined.begin() + static_cast<std::ptrdiff_t>(index),
                            shorter[static_cast<std::size_t>(i - 1)]);
        }
        return RotateLeft(combined, shortCount / 2);
    }

    // The signed heading difference from A to B on the horizontal plane, in degrees within
    // [-180, 180].
    static float AngleDiffOnXZ(const Quaternion& rotationA, const Quaternion& rotationB);

private:
    template <class Action>
    static bool IsCallable(const Action& action) {
        if constexpr (std::is_constructible_v<bool, const Action&>) {
            return static_cast<bool>(action);
        } else {
            return true;
        }
    }
};

}  // namespace mm::game
