#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/sim/Sighting.h"

namespace mm::game {

// What a player can act on: a thing only once it has been in sight for the player's reaction
// time. Times are game seconds.
class ReactionDelay {
public:
    static constexpr double HumanSeconds = 0.2;

    explicit ReactionDelay(double seconds = HumanSeconds) : _seconds(seconds) {}

    // Of the things in sight at `now`, those seen for long enough.
    std::vector<Sighting> Known(const std::vector<Sighting>& inSight, double now);
    void Forget() { _firstSeen.clear(); }

private:
    struct Seen {
        double First = 0;
        double Last = 0;
    };

    double _seconds;
    std::unordered_map<std::uintptr_t, Seen> _firstSeen;
};

}  // namespace mm::game
