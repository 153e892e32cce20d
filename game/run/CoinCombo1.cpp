/*
 * Supplies the placements of a coin group from one list, built on first use and shared.
 */
#include "game/run/CoinCombo1.h"

#include "game/labyrinth/PathObjectTransformVariation.h"

namespace mm::game {

const LocationVariationList& CoinCombo1::LocationVariations() const {
    // For a line, 180 to 190 degrees lies like 0 to 10, so the two entries tilt it either way.
    static const LocationVariationList s_variations = MakeVariations({
        PathObjectTransformVariation({"[-0.3, 0.3]", "0", ""}, {"0", "[-10, 0]", "0"}),
        PathObjectTransformVariation({"[-0.3, 0.3]", "0", ""}, {"0", "[180, 190]", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
