#pragma once

#include "game/labyrinth/PathObject.h"

namespace mm::game {

// A bonus group of coins in the middle, slightly turned.
class CoinCombo4 : public PathObject {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
