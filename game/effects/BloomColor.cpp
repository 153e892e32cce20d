/*
 * Draws the picture through a colour material whose four values are written again on each update,
 * so changed fields show without remaking it.
 */
#include "game/effects/BloomColor.h"

#include "engine/render/Graphics.h"

namespace mm::game {

void BloomColor::Start() {
    if (!Graphics::SupportsImageEffects() || ColorShader == nullptr ||
        !ColorShader->IsSupported()) {
        SetEnabled(false);
    }
}

void BloomColor::Update() {
    if (Material* material = GetMaterial()) {
        material->SetFloat("_Strength", Strength);
        material->SetFloat("_Red", Red);
        material->SetFloat("_Green", Green);
        material->SetFloat("_Blue", Blue);
    }
}

void BloomColor::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    Graphics::Blit(source, destination, GetMaterial());
}

void BloomColor::OnDisable() {
    // The next GetMaterial call makes a new material, which Update then fills again.
    _material.Destroy();
}

}  // namespace mm::game
