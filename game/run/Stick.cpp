/*
 * Supplies the two mirrored placements of a stick, built on the first call and then shared by
 * reference.
 */
#include "game/run/Stick.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& Stick::LocationVariations() const {
    // The second row negates the first's x values and turns by 180.
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"0.095", "0.78", ""}, {"0", "0", "56.57819"},
                                   {"-0.6", "-0.39", ""}),
        ObstacleTransformVariation({"-0.095", "0.78", ""}, {"0", "180", "56.57819"},
                                   {"0.6", "-0.39", ""}),
    });
    return s_variations;
}

}  // namespace mm::game
