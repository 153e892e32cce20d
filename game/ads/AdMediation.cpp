/*
 * Sets up the ad layer's overlay canvas on waking, reusing the object's canvas if it has one; an
 * object that isn't Instance() is left without this setup.
 */
#include "game/ads/AdMediation.h"

#include "engine/ui/Canvas.h"

namespace mm::game {

void AdMediation::Awake() {
    SceneSingleton<AdMediation>::Awake();
    if (&Instance() != this || !Enabled()) {
        return;
    }
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) {
        canvas = &GetSceneObject().AddComponent<Canvas>();
    }
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(OverlaySortingOrder);
}

}  // namespace mm::game
