/*
 * Blinks a canvas group through its alpha.
 */
#include "game/effects/UiBlinking.h"

namespace mm::game {

void UiBlinking::CollectMembers() {
    // Cleared first, so that collecting again does not list the group twice.
    Renderers.clear();
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
        Renderers.emplace_back(group);
    }
}

void UiBlinking::SetVisible(CanvasGroup& group, bool visible) {
    group.SetAlpha(visible ? 1.0f : 0.0f);
}

}  // namespace mm::game
