/*
 * Supplies a stump's two placements, one for either side.
 */
#include "game/run/Stump.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& Stump::LocationVariations() const {
    // The rows mirror each other: x flips sign, and -150 and 30 lie 180 apart.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"-0.6", "0", ""}, {"-0.6", "-150", "0"}, {"1.2", "0.43", "0"}),
        ObstacleTransformVariation({"0.6", "0", ""}, {"-0.6", "30", "0"}, {"-1.2", "0.43", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
