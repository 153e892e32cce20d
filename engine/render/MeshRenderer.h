#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace mm {

// Draws the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
public:
    // The bounds of the filter's mesh; empty at the origin without one.
    Bounds LocalBounds() const override;

private:
    // The object's filter, found again once it is gone.
    mutable Ref<const MeshFilter> _filter;
};

}  // namespace mm
