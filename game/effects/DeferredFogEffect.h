#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Shader.h"
#include "engine/scene/Ref.h"
#include "game/effects/EffectMaterial.h"

namespace mm {
class Camera;
}  // namespace mm

namespace mm::game {

// The scene's fog laid over the picture of a deferred camera (one that draws its opaque
// geometry without fog) from its depth buffer. The shader gets the camera's far frustum corners
// as "_FrustumCorners": bottom-left, bottom-right, top-left, top-right, in the camera's space.
class DeferredFogEffect final : public ImageEffect {
public:
    std::shared_ptr<const Shader> DeferredFog;

    // The corners as last passed to the shader; empty before the first picture.
    std::span<const Vector4> VectorArray() const { return _vectorArray; }

    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

private:
    EffectMaterial _fogMaterial;
    Ref<Camera> _deferredCamera;
    std::array<Vector3, 4> _frustumCorners;
    std::vector<Vector4> _vectorArray;
};

}  // namespace mm::game
