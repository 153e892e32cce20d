#pragma once

#include "game/labyrinth/PathObjectTransformVariation.h"
#include "game/labyrinth/StringVector3.h"

namespace mm::game {

// A location variation of an obstacle, with the place of the coin that an extended obstacle
// carries, relative to the obstacle.
class ObstacleTransformVariation : public PathObjectTransformVariation {
public:
    explicit ObstacleTransformVariation(StringVector3 pos = {}, StringVector3 rot = {},
                                        StringVector3 coinPos = {});

    const StringVector3& CoinPosition() const { return _coinPosition; }

private:
    StringVector3 _coinPosition;
};

}  // namespace mm::game
