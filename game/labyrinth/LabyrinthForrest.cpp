/*
 * Takes the length from Terrain, which must be set on the template too, as the builder measures
 * that before copying.
 */
#include "game/labyrinth/LabyrinthForrest.h"

#include "game/helpers/ApplicationError.h"

namespace mm::game {

float LabyrinthForrest::LocalLengthOnZ() {
    if (!Terrain) {
        throw ApplicationError("LabyrinthForrest: no Terrain set on " + ToString());
    }
    return MeasuredLength(*Terrain);
}

}  // namespace mm::game
