#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"

namespace mm {

// The particles of one system as quads to face the camera, farthest first: one draw call.
struct ParticleBatch {
    struct Quad {
        Vector3 Centre;
        float Size;
        Color Colour;
    };

    // Null: soft round dots.
    std::shared_ptr<const Material> Surface;
    std::vector<Quad> Quads;
};

}  // namespace mm
