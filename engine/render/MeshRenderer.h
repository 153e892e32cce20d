#pragma once

#include "engine/render/Renderer.h"

namespace mm {

// Draws the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    // The bounds of the filter's mesh; empty at the origin without one.
    Bounds LocalBounds() const override;
};

}  // namespace mm
