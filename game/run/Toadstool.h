#pragma once

#include "game/labyrinth/Obstacle.h"

namespace mm::game {

// A toadstool in the middle, facing either way.
class Toadstool : public Obstacle {
public:
    const LocationVariationList& LocationVariations() const override;
};

}  // namespace mm::game
