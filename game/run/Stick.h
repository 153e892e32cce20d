#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A stick leaning across the corridor.
class Stick : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
    float GetExtentOnZ() const override { return FirstRendererExtentOnZ(); }
};

}  // namespace mm::game
