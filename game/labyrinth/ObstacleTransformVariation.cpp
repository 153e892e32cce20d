/*
 * Moves the three texts into place: position and rotation go to the base class, the coin's place
 * stays here.
 */
#include "game/labyrinth/ObstacleTransformVariation.h"

#include <utility>

namespace mm::game {

ObstacleTransformVariation::ObstacleTransformVariation(StringVector3 pos, StringVector3 rot,
                                                       StringVector3 coinPos)
    : PathObjectTransformVariation(std::move(pos), std::move(rot)),
      _coinPosition(std::move(coinPos)) {}

}  // namespace mm::game
