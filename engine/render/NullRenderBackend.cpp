/*
 * Turns camera passes and blits into records and running totals. BeginFrame resets both, so they
 * describe one frame and stay readable until the next begins. It must run before Blit, which takes
 * the size of a screen destination from it.
 */
#include "engine/render/NullRenderBackend.h"

namespace mm {

void NullRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _drawCalls = 0;
    _triangles = 0;
    _passes.clear();
    _blits.clear();
}

void NullRenderBackend::DrawCamera(const CameraPass& pass) {
    Count(pass.Opaque);
    Count(pass.Transparent);
    int quads = 0;
    for (const ParticleBatch& particles : pass.Particles) {
        ++_drawCalls;
        quads += static_cast<int>(particles.Quads.size());
    }
    // Each particle quad is two triangles, so 10 particles add 20; a batch without particles still
    // counts as a draw call.
    _triangles += quads * 2;
    _passes.push_back({pass.Viewport, pass.Target != nullptr ? pass.Target->Id() : 0, pass.Clear,
                       pass.Background, static_cast<int>(pass.Opaque.size()),
                       static_cast<int>(pass.Transparent.size()), quads});
}

void NullRenderBackend::Blit(const RenderTexture& source, RenderTexture* destination,
                             const Material* material, int pass, const Rect& viewport,
                             const ImageEffectCamera* camera) {
    ++_drawCalls;
    ++_triangles;  // one triangle covers the viewport
    _blits.push_back({source.Id(), source.Width(), source.Height(),
                      destination != nullptr ? destination->Id() : 0,
                      destination != nullptr ? destination->Width() : _screenWidth,
                      destination != nullptr ? destination->Height() : _screenHeight,
                      material != nullptr ? material->Shader() : std::string(), pass, viewport,
                      camera != nullptr});
}

void NullRenderBackend::Count(const std::vector<DrawBatch>& batches) {
    for (const DrawBatch& batch : batches) {
        ++_drawCalls;
        // Instances multiply the triangles but not the draw calls: a 12-triangle mesh with 5
        // instances adds 60 triangles and one call.
        _triangles += batch.Geometry->TriangleCount() * static_cast<int>(batch.Instances.size());
    }
}

}  // namespace mm
