/*
 * Gives the scissors three placements: one untilted with a range in x, and two centred ones tilted
 * by -18, where a half turn in yaw mirrors the tilt and flips the third triple's x.
 */
#include "game/run/ObstacleScissors.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& ObstacleScissors::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"[-0.2, 0.3]", "1.4", ""}, {"0", "0", "0"},
                                   {"-0.044", "-0.93", "0"}),
        ObstacleTransformVariation({"0", "1.3", ""}, {"0", "0", "-18"}, {"-0.29", "-0.9", "0"}),
        ObstacleTransformVariation({"0", "1.3", ""}, {"0", "180", "-18"}, {"0.29", "-0.9", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
