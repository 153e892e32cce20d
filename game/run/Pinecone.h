#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A pine cone lying to one side.
class Pinecone : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
    float GetExtentOnZ() const override { return FirstRendererExtentOnZ(); }
};

}  // namespace mm::game
