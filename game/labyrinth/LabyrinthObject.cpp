/*
 * Measures a piece along z and caches the result.
 */
#include "game/labyrinth/LabyrinthObject.h"

#include "game/helpers/ComponentHelper.h"

namespace mm::game {

float LabyrinthObject::LocalLengthOnZ() {
    return MeasuredLength(GetSceneObject());
}

float LabyrinthObject::MeasuredLength(const SceneObject& piece) {
    // The first measurement stays: a later call with another piece returns the same length.
    if (!_objectLength) {
        _objectLength = 2.0f * ComponentHelper::GetLocalExtentOnZ(piece);
    }
    return *_objectLength;
}

}  // namespace mm::game
