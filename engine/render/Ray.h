#pragma once

#include "engine/core/Vector3.h"

namespace mm {

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace mm
