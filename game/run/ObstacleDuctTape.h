#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A roll of duct tape anywhere across the corridor.
class ObstacleDuctTape : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
