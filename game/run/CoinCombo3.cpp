/*
 * Supplies one centred placement for a coin group, turned up to 15 degrees from straight ahead or
 * from 180 degrees.
 */
#include "game/run/CoinCombo3.h"

#include "game/labyrinth/PathObjectTransformVariation.h"

namespace mm::game {

const LocationVariationList& CoinCombo3::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        PathObjectTransformVariation({"0", "0", ""}, {"0", "[-15, 15]U[165, 195]", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
