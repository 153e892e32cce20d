#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/sim/MovementModel.h"
#include "game/sim/Sighting.h"

namespace mm::game {
class Container;
class RunController;

// What lies ahead in the stretch the mouse runs along, as the run camera shows it: the
// containers that follow one another in line from the mouse's, up to the first turn (a corridor
// beyond a corner is hidden by its walls), their coins, obstacles and traps in the stretch's
// frame, and how the mouse runs in it.
class Lookout {
public:
    struct View {
        std::vector<Sighting> Things;
        // The corridor's middle, to the right of the mouse.
        float CorridorSide = 0;
        MovementModel::State Mouse;
    };

    // Things further ahead than `range` are left out; heights are above `floor`, the height the
    // mouse runs at. None while no run is on.
    static std::optional<View> Look(const RunController& run, float range, float floor);

private:
    struct Frame {
        Vector3 Origin;
        Vector3 Forward;
        Vector3 Right;
        float Floor = 0;
    };

    static std::vector<const Container*> stretch(const RunController& run, const Frame& frame);
    static void addCoins(const Container& container, const Frame& frame,
                         std::vector<Sighting>& things);
    static void addObstacles(const Container& container, const Frame& frame,
                             std::vector<Sighting>& things);
};

}  // namespace mm::game
