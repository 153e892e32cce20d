/*
 * Gives the pencil two mirrored leans: the x offset, the roll of about 56.6 degrees and the x of
 * the third triple all change sign together.
 */
#include "game/run/ObstaclePencil.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& ObstaclePencil::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"0.095", "0.78", ""}, {"0", "0", "56.57819"},
                                   {"-0.6", "-0.45", ""}),
        ObstacleTransformVariation({"-0.095", "0.78", ""}, {"0", "0", "-56.57819"},
                                   {"0.6", "-0.45", ""}),
    });
    return s_variations;
}

}  // namespace mm::game
