#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A branch lying along a wall or across the middle.
class Branch : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
