#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A stump at one wall.
class Stump : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
