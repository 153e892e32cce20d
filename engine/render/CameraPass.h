#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneEnvironment.h"

namespace mm {

// Everything a backend needs to draw one camera's view, culled and sorted: clear, opaque
// batches in order, then transparent batches and particles, farthest first.
struct CameraPass {
    Matrix4x4 View;
    Matrix4x4 Projection;
    Vector3 Position;
    // Pixels of the target, from its bottom-left corner.
    Rect Viewport;
    // Null: the screen.
    RenderTexture* Target = nullptr;
    CameraClearFlags Clear = CameraClearFlags::SolidColor;
    Color Background;
    // The opaque batches are drawn without fog (a deferred camera: an effect lays it over).
    bool Deferred = false;

    // Towards where the light goes, unit length; the light's colour × intensity.
    Vector3 LightDirection{0.0f, -1.0f, 0.0f};
    Color LightRadiance = Color::black();
    SceneEnvironment Environment;

    std::vector<DrawBatch> Opaque;
    std::vector<DrawBatch> Transparent;
    std::vector<ParticleBatch> Particles;
};

}  // namespace mm
