/*
 * Supplies one centred placement for a coin group, within 15 degrees of straight and without a
 * reversed range.
 */
#include "game/run/CoinCombo4.h"

#include "game/labyrinth/PathObjectTransformVariation.h"

namespace mm::game {

const LocationVariationList& CoinCombo4::LocationVariations() const {
    static const LocationVariationList s_variations = MakeVariations({
        PathObjectTransformVariation({"0", "0", ""}, {"0", "[-15, 15]", "0"}),
    });
    return s_variations;
}

}  // namespace mm::game
