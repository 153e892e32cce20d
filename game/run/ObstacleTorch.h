#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A torch lying along a wall or across the middle.
class ObstacleTorch : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
