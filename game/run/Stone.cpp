/*
 * Supplies the stone's single placement, whose x is given as a range, -0.52 to 0.52, instead of
 * one number.
 */
#include "game/run/Stone.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& Stone::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"[-0.52, 0.52]", "0.23", ""}, {"0", "", "0"},
                                   {"0", "1.1", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
