/*
 * Supplies the toadstool's two placements, which share one position.
 */
#include "game/run/Toadstool.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& Toadstool::LocationVariations() const {
    // The half turn, 0 to 180, goes with a change of sign from 0.085 to -0.085.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"0", "0", ""}, {"0", "0", "0"}, {"0.085", "0.43", "0"}),
        ObstacleTransformVariation({"0", "0", ""}, {"0", "180", "0"}, {"-0.085", "0.43", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
