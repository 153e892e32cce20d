#pragma once

#include "engine/core/Vector3.h"
#include "game/labyrinth/ITransformVariation.h"
#include "game/labyrinth/ObstacleTransformVariation.h"

namespace mm::game {

// Draws the pose of a path object, and of the coin on an extended obstacle, from a location
// variation. The draws are made in a fixed order so that one generator state gives one
// placement: position x, position y, rotation x, y, z (coin: x, y, z); a bracketed text costs an
// integer draw (the interval) before its float.
class PathObjectPlacement {
public:
    PathObjectPlacement() = delete;

    // Position x and y from the variation or the default; z always the default (Position.Z is
    // never read). Euler angles in degrees from the variation, or drawn from [0, 360] for an
    // axis without a text. A malformed text is logged as an exception: both outputs zero, false.
    static bool GeneratePathObjectTransform(const ITransformVariation& variation,
                                            const Vector3& defaultPosition, Vector3& newPosition,
                                            Vector3& newRotation);

    // Each axis from the variation's CoinPosition, or the default. A null variation or a
    // malformed text is logged as an exception: output zero, false.
    static bool GenerateCoinTransform(const ObstacleTransformVariation* variation,
                                      const Vector3& defaultPosition, Vector3& coinPosition);
};

}  // namespace mm::game
