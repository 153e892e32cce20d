#pragma once

#include "game/labyrinth/StringVector3.h"

namespace mm::game {

// One way of placing a path object: a range string per position and rotation axis.
class ITransformVariation {
public:
    virtual ~ITransformVariation() = default;

    virtual const StringVector3& Position() const = 0;
    virtual const StringVector3& Rotation() const = 0;
};

}  // namespace mm::game
