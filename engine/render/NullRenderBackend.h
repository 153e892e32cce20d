#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/IRenderBackend.h"

namespace mm {

// Draws nothing and counts as a GPU backend would: one draw call per batch, per particle
// system and per blit (one triangle over the viewport). It remembers the frame's camera passes so
// that tests and headless runs can see what would have been drawn where.
class NullRenderBackend final : public IRenderBackend {
public:
    struct PassRecord {
        Rect Viewport;
        // 0: the screen.
        std::uint64_t TargetId = 0;
        CameraClearFlags Clear = CameraClearFlags::SolidColor;
        Color Background;
        int OpaqueBatches = 0;
        int TransparentBatches = 0;
        int ParticleQuads = 0;
    };

    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const CameraPass& pass) override;
    void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
              int pass, const Rect& viewport) override;
    void EndFrame() override {}
    std::optional<Rgba8Image> ReadPixels(const RenderTexture*) override { return std::nullopt; }

    int DrawCalls() const override { return _drawCalls; }
    int Triangles() const override { return _triangles; }

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    const std::vector<PassRecord>& Passes() const { return _passes; }
    int Blits() const { return _blits; }

private:
    void Count(const std::vector<DrawBatch>& batches);

    int _screenWidth = 0;
    int _screenHeight = 0;
    int _drawCalls = 0;
    int _triangles = 0;
    int _blits = 0;
    std::vector<PassRecord> _passes;
};

}  // namespace mm
