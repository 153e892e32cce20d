#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A pencil leaning across the corridor.
class ObstaclePencil : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
