#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/IRenderBackend.h"

namespace mm {

// Draws nothing and counts as a GPU backend would: one draw call per batch, per particle
// system and per blit (one triangle over the viewport). It remembers the frame's camera passes
// and blits so that tests and headless runs can see what would have been drawn where. Every
// shader is supported: nothing is compiled. An unseen one tells the render system not to draw
// at all (a headless game run).
class NullRenderBackend final : public IRenderBackend {
public:
    enum class Use { Read, Unseen };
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
    struct BlitRecord {
        std::uint64_t SourceId = 0;
        int SourceWidth = 0;
        int SourceHeight = 0;
        // 0: the screen.
        std::uint64_t DestinationId = 0;
        int DestinationWidth = 0;
        int DestinationHeight = 0;
        // Empty for a plain copy.
        std::string Shader;
        int Pass = -1;
        Rect Viewport;
        bool HasCamera = false;
    };

    explicit NullRenderBackend(Use use = Use::Read) : _use(use) {}

    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const CameraPass& pass) override;
    void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
              int pass, const Rect& viewport, const ImageEffectCamera* camera) override;
    bool SupportsShader(const Shader&) override { return true; }
    void EndFrame() override {}
    std::optional<Rgba8Image> ReadPixels(const RenderTexture*) override { return std::nullopt; }

    bool IsLookedAt() const override { return _use == Use::Read; }
    int DrawCalls() const override { return _drawCalls; }
    int Triangles() const override { return _triangles; }

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    const std::vector<PassRecord>& Passes() const { return _passes; }
    int Blits() const { return static_cast<int>(_blits.size()); }
    const std::vector<BlitRecord>& BlitRecords() const { return _blits; }

private:
    void Count(const std::vector<DrawBatch>& batches);

    Use _use;

    int _screenWidth = 0;
    int _screenHeight = 0;
    int _drawCalls = 0;
    int _triangles = 0;
    std::vector<PassRecord> _passes;
    std::vector<BlitRecord> _blits;
};

}  // namespace mm
