#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace mm {

// One live particle, in its system's simulation space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Color StartColor;
    float Size = 1.0f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

}  // namespace mm
