/*
 * Gives the rubber eight placements, built once and shared by all rubbers: four resting poses,
 * each on the left and on the right of the corridor's middle.
 */
#include "game/run/ObstacleRubber.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& ObstacleRubber::LocationVariations() const {
    // A roll of 90 or -90 about z goes with height 0.146, a turn of 90 or -90 about x with 0.1, so
    // angle and height must be changed together. The third triple's x has the opposite sign to the
    // side taken: x in [-0.75, 0] pairs with 0.94.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"[-0.75, 0]", "0.146", ""}, {"0", "", "90"},
                                   {"0.94", "0.25", "0"}),
        ObstacleTransformVariation({"[0, 0.75]", "0.146", ""}, {"0", "", "90"},
                                   {"-0.94", "0.25", "0"}),
        ObstacleTransformVariation({"[-0.75, 0]", "0.146", ""}, {"0", "", "-90"},
                                   {"0.94", "0.25", "0"}),
        ObstacleTransformVariation({"[0, 0.75]", "0.146", ""}, {"0", "", "-90"},
                                   {"-0.94", "0.25", "0"}),
        ObstacleTransformVariation({"[-0.75, 0]", "0.1", ""}, {"90", "", "0"},
                                   {"0.94", "0.29", "0"}),
        ObstacleTransformVariation({"[0, 0.75]", "0.1", ""}, {"90", "", "0"},
                                   {"-0.94", "0.29", "0"}),
        ObstacleTransformVariation({"[-0.75, 0]", "0.1", ""}, {"-90", "", "0"},
                                   {"0.94", "0.29", "0"}),
        ObstacleTransformVariation({"[0, 0.75]", "0.1", ""}, {"-90", "", "0"},
                                   {"-0.94", "0.29", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
