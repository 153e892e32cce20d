#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// Scissors hanging over the corridor.
class ObstacleScissors : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
