#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/render/CameraPass.h"
#include "engine/render/ImageEffectCamera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/Rgba8Image.h"

namespace mm {

// Where the frame's picture is made: the GPU, or nothing at all for headless runs. The render
// system hands it culled, batched camera passes; it counts what it draws.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // The screen's size in pixels this frame; resets the frame's draw counts.
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void DrawCamera(const CameraPass& pass) = 0;
    // Draws `source` over all of `viewport` of `destination` (null: the screen) through
    // `material` (null: a plain copy); `pass` picks one pass of a shader with several (-1 for
    // a shader known by name only). Inside a camera's image effects `camera` tells about that
    // camera; null otherwise.
    virtual void Blit(const RenderTexture& source, RenderTexture* destination,
                      const Material* material, int pass, const Rect& viewport,
                      const ImageEffectCamera* camera) = 0;
    // Whether the backend can draw with the image-effect shader.
    virtual bool SupportsShader(const Shader& shader) = 0;
    virtual void EndFrame() = 0;

    // The pixels of a render texture or (null) of the screen as drawn so far, top row first;
    // nothing when the backend keeps no pictures.
    virtual std::optional<Rgba8Image> ReadPixels(const RenderTexture* source) = 0;

    // False when nobody sees or reads the frames (a headless game run): the render system then
    // skips its drawing altogether.
    virtual bool IsLookedAt() const { return true; }

    // Draw calls and triangles since BeginFrame.
    virtual int DrawCalls() const = 0;
    virtual int Triangles() const = 0;
};

}  // namespace mm
