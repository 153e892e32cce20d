/*
 * Gives the duct tape two placements over the same x range and height, differing only in a half
 * turn about x, so either face can be up.
 */
#include "game/run/ObstacleDuctTape.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& ObstacleDuctTape::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"[-0.53, 0.53]", "0.23", ""}, {"0", "", "0"},
                                   {"0", "1.1", "0"}),
        ObstacleTransformVariation({"[-0.53, 0.53]", "0.23", ""}, {"180", "", "0"},
                                   {"0", "1.1", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
