/*
 * Passes the drawing of a coin's place on to PathObjectPlacement unchanged, including its false
 * result with a zeroed output.
 */
#include "game/labyrinth/Obstacle.h"

#include "game/labyrinth/PathObjectPlacement.h"

namespace mm::game {

bool Obstacle::GenerateCoinTransform(const ObstacleTransformVariation* variation,
                                     const Vector3& defaultPosition, Vector3& coinPosition) {
    return PathObjectPlacement::GenerateCoinTransform(variation, defaultPosition, coinPosition);
}

}  // namespace mm::game
