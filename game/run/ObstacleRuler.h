#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A ruler slanting down from the top of a wall.
class ObstacleRuler : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
