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
// the pass to the backend and runs the camera's image effects; nothing when nobody looks at the
// backend's frames.
//
// The quality level (QualitySettings) decides whether image effects run and at what fraction
// of its viewport's size a camera draws: a camera that draws below full size, or has effects to
// run, draws into a texture of its own first (with a depth buffer the effects can read; in half
// floats for a camera that allows HDR and has effects), and the last step puts that picture
// into its viewport. Only cameras that clear to a solid colour
// draw scaled down; the others draw over what is there, at full size.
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
    // The enabled cameras, lowest depth first.
    const std::vector<Camera*>& Cameras();
    // The draw list of a camera as the backend would get it (without its image effects).
    CameraPass BuildPass(const Camera& camera);

    // For Graphics::Blit: into the camera's own viewport when `destination` is where the
    // camera's effects end, otherwise over all of `destination` (null: the screen). A material
    // made from a Shader draws the pass `pass`, or each of its passes in order for -1; a pass
    // it does not have is a programmer's mistake (std::out_of_range).
    void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
              int pass);

    // The screen as drawn so far this frame (call it before the window shows the frame), or a
    // render texture; nothing from a backend without pictures.
    std::optional<Rgba8Image> ReadPixels(const RenderTexture* source = nullptr);
    // Writes the screen as a PNG. False (and logged) when there is no picture or it cannot be
    // written.
    bool WriteScreenshot(const std::filesystem::path& file);
    // Draws `camera` once into a `width` × `height` texture of its own and reads it back; the
    // camera's target is restored afterwards. Nothing from a backend without pictures.
    std::optional<Rgba8Image> RenderCameraToImage(Camera& camera, int width, int height);
    // The same, written as a PNG.
    bool WriteCameraScreenshot(Camera& camera, int width, int height,
                               const std::filesystem::path& file);

private:
    void Draw(Camera& camera, CameraPass pass);
    void RunEffectChain(Camera& camera, const CameraPass& pass,
                        std::shared_ptr<RenderTexture> picture, const Rect& cameraViewport);
    void TakeDrawCounts();
    bool WriteImage(std::optional<Rgba8Image> image, const std::filesystem::path& file);

    std::unique_ptr<IRenderBackend> _backend;
    SceneContents _scene;
    std::vector<Camera*> _cameras;
    RenderStatistics _statistics;
    // Where the running camera's effect chain ends, that camera's viewport there, and what its
    // effects' shaders may read of it.
    RenderTexture* _chainEnd = nullptr;
    bool _inChain = false;
    Rect _chainViewport;
    ImageEffectCamera _chainCamera;
};

}  // namespace mm
