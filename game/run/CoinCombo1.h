#pragma once

#include "game/labyrinth/PathObject.h"

namespace mm::game {

// A bonus group of coins: a line across the corridor, set off to one side.
class CoinCombo1 : public PathObject {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
