/*
 * Supplies the placements a branch may take, as two pairs that mirror each other across the
 * corridor's middle.
 */
#include "game/run/Branch.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& Branch::LocationVariations() const {
    // Built on the first call and shared by every branch. In the last two entries the turns lie 35
    // to 40 degrees either side of a quarter turn: -90 + 35 = -55 and -90 - 35 = -125.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"-0.75", "0.34", ""}, {"88.1", "[-4, 4]U[176, 184]", "0"},
                                   {"0.94", "0.06", "0"}),
        ObstacleTransformVariation({"0.75", "0.34", ""}, {"88.1", "[-4, 4]U[176, 184]", "0"},
                                   {"-0.94", "0.06", "0"}),
        ObstacleTransformVariation({"-0.06", "0.34", ""}, {"88.1", "[-55, -50]U[-130, -125]", "0"},
                                   {"0", "1.1", "0"}),
        ObstacleTransformVariation({"0.06", "0.34", ""}, {"88.1", "[50, 55]U[125, 130]", "0"},
                                   {"0", "1.1", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
