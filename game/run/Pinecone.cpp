/*
 * Gives the pine cone one tilted pose on either side, leaving the middle free: x runs from 0.35 to
 * 0.7 or its mirror, and the third triple's x takes the opposite sign.
 */
#include "game/run/Pinecone.h"

#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

const LocationVariationList& Pinecone::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        ObstacleTransformVariation({"[-0.7, -0.35]", "0.21", ""}, {"50", "", "-60"},
                                   {"0.9", "0.18", ""}),
        ObstacleTransformVariation({"[0.35, 0.7]", "0.21", ""}, {"50", "", "-60"},
                                   {"-0.9", "0.18", ""}),
    });
    return s_variations;
}

}  // namespace mm::game
