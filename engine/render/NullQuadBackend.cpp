/*
 * Overwrites the stored batch and screen size on each call and counts calls.
 */
#include "engine/render/NullQuadBackend.h"

namespace mm {

void NullQuadBackend::DrawQuads(const QuadBatch& batch, int screenWidth, int screenHeight) {
    _last = batch;
    _width = screenWidth;
    _height = screenHeight;
    ++_submissions;
}

}  // namespace mm
