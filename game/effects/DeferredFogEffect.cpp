/*
 * Reorders the camera's far-plane corners for the shader and draws the picture through the fog
 * material. They are worked out anew for each picture, so a change to the camera shows in the next
 * one.
 */
#include "game/effects/DeferredFogEffect.h"

#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace mm::game {

namespace {

// The camera gives bottom-left, top-left, top-right, bottom-right; the shader reads corner
// x + 2y at uv (x, y).
constexpr std::array<int, 4> ShaderOrder{0, 3, 1, 2};

}  // namespace

void DeferredFogEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // The four slots made here must exist before the loop below writes to them.
    if (_deferredCamera.Get() == nullptr) {
        _deferredCamera = Ref<Camera>(GetComponent<Camera>());
        _vectorArray.assign(ShaderOrder.size(), Vector4());
    }
    Material* fog = _fogMaterial.Get(DeferredFog, *this);
    const Camera* camera = _deferredCamera.Get();
    if (fog == nullptr || camera == nullptr) {
        Graphics::Blit(source, destination);
        return;
    }
    _frustumCorners = camera->CalculateFrustumCorners({0, 0, 1, 1}, camera->FarClipPlane());
    // Slot 1, for example, is uv (1, 0), the bottom right, which the camera gives as corner 3.
    for (std::size_t i = 0; i < ShaderOrder.size(); ++i) {
        _vectorArray[i] = Vector4(_frustumCorners[ShaderOrder[i]], 0.0f);
    }
    fog->SetVectorArray("_FrustumCorners", _vectorArray);
    Graphics::Blit(source, destination, fog);
}

}  // namespace mm::game
