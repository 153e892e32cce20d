/*
 * Stores the position and rotation texts unparsed, so a malformed one shows only when a pose is
 * drawn.
 */
#include "game/labyrinth/PathObjectTransformVariation.h"

#include <utility>

namespace mm::game {

PathObjectTransformVariation::PathObjectTransformVariation(StringVector3 pos, StringVector3 rot)
    : _position(std::move(pos)), _rotation(std::move(rot)) {}

}  // namespace mm::game
