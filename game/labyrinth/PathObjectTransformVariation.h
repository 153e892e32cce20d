#pragma once

#include "game/labyrinth/ITransformVariation.h"
#include "game/labyrinth/StringVector3.h"

namespace mm::game {

// A location variation of a path object. Made once by its kind and never changed.
class PathObjectTransformVariation : public ITransformVariation {
public:
    explicit PathObjectTransformVariation(StringVector3 pos = {}, StringVector3 rot = {});

    const StringVector3& Position() const override { return _position; }
    const StringVector3& Rotation() const override { return _rotation; }

private:
    StringVector3 _position;
    StringVector3 _rotation;
};

}  // namespace mm::game
