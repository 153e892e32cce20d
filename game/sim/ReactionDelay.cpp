#include "game/sim/ReactionDelay.h"

namespace mm::game {

std::vector<Sighting> ReactionDelay::Known(const std::vector<Sighting>& inSight, double now) {
    std::vector<Sighting> known;
    for (const Sighting& thing : inSight) {
        auto [seen, added] = _firstSeen.try_emplace(thing.Id, Seen{now, now});
        // Out of sight and back again is new again.
        if (!added && seen->second.Last < now - _seconds) {
            seen->second.First = now;
        }
        seen->second.Last = now;
        // Game time sums frame lengths: the delay may fall a rounding error short of its frame.
        if (now - seen->second.First >= _seconds - 1e-9) {
            known.push_back(thing);
        }
    }
    std::erase_if(_firstSeen, [&](const auto& entry) { return entry.second.Last < now - 1.0; });
    return known;
}

}  // namespace mm::game
