/*
 * Forwards image-effect drawing to the engine's RenderSystem, looked up on each call, so callers
 * can ask SupportsImageEffects first instead of meeting the exception that Blit throws without
 * one.
 */
#include "engine/render/Graphics.h"

#include <stdexcept>

#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"

namespace mm {

void Graphics::Blit(const RenderTexture& source, RenderTexture* destination,
                    const Material* material, int pass) {
    RenderSystem* system = Engine::FindSystem<RenderSystem>();
    if (system == nullptr) {
        throw std::logic_error("Graphics::Blit: needs a RenderSystem in the engine");
    }
    system->Blit(source, destination, material, pass);
}

bool Graphics::SupportsImageEffects() {
    return Engine::FindSystem<RenderSystem>() != nullptr;
}

}  // namespace mm
