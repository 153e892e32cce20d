/*
 * Collects the renderers in Awake and recolours them in Start, so Color may still be set between
 * the two but has no effect afterwards. Descendants that become active after Awake are not in the
 * list.
 */
#include "game/effects/ChangeColor.h"

#include <memory>

#include "engine/render/Material.h"

namespace mm::game {

void ChangeColor::Awake() {
    for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
        _renderers.emplace_back(renderer);
    }
}

void ChangeColor::Start() {
    for (const Ref<Renderer>& ref : _renderers) {
        Renderer* renderer = ref.Get();
        if (renderer == nullptr) {
            continue;
        }
        const std::shared_ptr<Material> shared = renderer->SharedMaterial();
        // A renderer without a shared material gets a new default one.
        auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        // The engine's shaders take their colour from the main colour; "_Color" names it.
        copy->SetColor(Color);
        copy->SetColor(COLOR, Color);
        renderer->SetSharedMaterial(std::move(copy));
    }
}

}  // namespace mm::game
