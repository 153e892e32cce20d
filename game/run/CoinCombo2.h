#pragma once

#include "game/labyrinth/PathObject.h"

namespace mm::game {

// A bonus group of coins: coins that swing slightly or stand to one side of the middle.
class CoinCombo2 : public PathObject {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
