#pragma once

#include "game/labyrinth/PathObject.h"

namespace mm::game {

// A bonus group of coins in the middle, facing either way.
class CoinCombo3 : public PathObject {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
