#pragma once

#include <string_view>

namespace mm {

// A layer's current or next state as its animator saw it at its last update. An empty info
// (no state) has hash 0.
struct AnimatorStateInfo {
    int FullPathHash = 0;   // of "<layer>.<state>"
    int ShortNameHash = 0;  // of "<state>"
    // Whole part: completed loops; fraction: progress. Keeps growing past 1 when not looping.
    float NormalizedTime = 0;
    float Length = 0;  // seconds of one cycle at the state's speed
    float Speed = 0;
    bool Loop = false;

    // True for the state's short name or its full path.
    bool IsName(std::string_view name) const;
};

}  // namespace mm
