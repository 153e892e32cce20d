#pragma once

#include <memory>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace mm {

// One mesh with one material at one or more places: a backend draws it with a single call.
struct DrawBatch {
    // A backend's instance buffers are sized for this many.
    static constexpr std::size_t MaxInstances = 256;

    std::shared_ptr<const Mesh> Geometry;
    std::shared_ptr<const Material> Surface;
    // Local-to-world matrices.
    std::vector<Matrix4x4> Instances;
};

}  // namespace mm
