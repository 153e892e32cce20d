#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A stone anywhere across the corridor, turned any way.
class Stone : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
    float GetExtentOnZ() const override { return FirstRendererExtentOnZ(); }
};

}  // namespace mm::game
