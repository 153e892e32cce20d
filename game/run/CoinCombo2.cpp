/*
 * Supplies two kinds of placement for a coin group: centred and turned up to 22 degrees, or
 * straight and 0.1 to 0.7 off the middle.
 */
#include "game/run/CoinCombo2.h"

#include "game/labyrinth/PathObjectTransformVariation.h"

namespace mm::game {

const LocationVariationList& CoinCombo2::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        PathObjectTransformVariation({"0", "0", ""}, {"0", "[-22, 0]U[0, 22]", "0"}),
        PathObjectTransformVariation({"[-0.7, -0.1]U[0.1, 0.7]", "0", ""}, {"0", "0", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
