#pragma once

#include "engine/render/QuadBatch.h"

namespace mm {

// Draws a frame's screen-space quads over what is already on screen (the 3D scene), run by
// run, alpha blended, clipped by each run's clip.
class IQuadBackend {
public:
    virtual ~IQuadBackend() = default;
    virtual void DrawQuads(const QuadBatch& batch, int screenWidth, int screenHeight) = 0;
    // False when nobody sees or reads the quads (a headless game run): the frame's drawing is
    // then skipped.
    virtual bool IsLookedAt() const { return true; }
};

}  // namespace mm
