/*
 * Gives the ruler four fixed placements, two at each wall, all with the same height and the same
 * tilt of -6.
 */
#include "game/run/ObstacleRuler.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& ObstacleRuler::LocationVariations() const {
    // The last two are the first two turned by half a circle: yaw -25 becomes 155, and x and z of
    // the third triple change sign with it.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"-0.51", "1.645", ""}, {"0", "-25", "-6"},
                                   {"0.95", "-1.1", "0.43"}),
        ObstacleTransformVariation({"-0.536", "1.645", ""}, {"0", "27", "-6"},
                                   {"0.95", "-1.1", "-0.43"}),
        ObstacleTransformVariation({"0.51", "1.645", ""}, {"0", "155", "-6"},
                                   {"-0.95", "-1.1", "-0.43"}),
        ObstacleTransformVariation({"0.536", "1.645", ""}, {"0", "-153", "-6"},
                                   {"-0.95", "-1.1", "0.43"}),
    });
    return s_variations;
}

}  // namespace mm::game
