#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/render/CameraPass.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderStatistics.h"
#include "engine/render/SceneContents.h"

namespace mm {

class Camera;

// Draws the scenes: after the update hooks it moves the particle systems; in the render phase
// it takes every enabled camera in order of depth, culls the renderers against its view,
// batches equal meshes with equal materials, sorts what is see-through farthest first, hands
// the pass to the backend and runs the camera's image effects.
//
// A material is see-through when its shader's name contains "Transparent" or "Particles", or
// its colour's alpha is below 1. Shaders whose name starts with "Unlit" ignore the light.
class RenderSystem final : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<IRenderBackend> backend);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    IRenderBackend& Backend() const { return *_backend; }
    // What the last frame drew (with any camera drawn on demand since).
    const RenderStatistics& Statistics() const { return _statistics; }

    void AfterUpdate() override;
    void Render() override;

    // Draws one camera now, into its target or its part of the screen.
    void RenderCamera(Camera& camera);
    // The draw list of a camera as the backend would get it (without its image effects).
    CameraPass BuildPass(const Camera& camera);

    // For Graphics::Blit: into the camera's own viewport when `destination` is where the
    // camera's effects end, otherwise over all of `destination` (null: the screen).
    void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
              int pass);

    // The screen as drawn so far this frame (call it before the window shows the frame), or a
    // render texture; nothing from a backend without pictures.
    std::optional<Rgba8Image> ReadPixels(const RenderTexture* source = nullptr);
    // Writes the screen as a PNG. False (and logged) when there is no picture or it cannot be
    // written.
    bool WriteScreenshot(const std::filesystem::path& file);
    // Draws `camera` once into a `width` × `height` texture of its own and writes that as a PNG;
    // the camera's target is restored afterwards.
    bool WriteCameraScreenshot(Camera& camera, int width, int height,
                               const std::filesystem::path& file);

private:
    void Draw(Camera& camera, CameraPass pass);
    void RunEffectChain(Camera& camera, std::shared_ptr<RenderTexture> picture,
                        const Rect& cameraViewport);
    void TakeDrawCounts();
    bool WriteImage(std::optional<Rgba8Image> image, const std::filesystem::path& file);

    std::unique_ptr<IRenderBackend> _backend;
    SceneContents _scene;
    RenderStatistics _statistics;
    // Where the running camera's effect chain ends, and that camera's viewport there.
    RenderTexture* _chainEnd = nullptr;
    bool _inChain = false;
    Rect _chainViewport;
};

}  // namespace mm
