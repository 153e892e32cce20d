#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A rubber on its side or on its end, to one side.
class ObstacleRubber : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
