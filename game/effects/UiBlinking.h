#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/effects/Blinking.h"

namespace mm::game {

// Blinks its own object's canvas group: visible is alpha 1, hidden alpha 0.
class UiBlinking final : public Blinking<CanvasGroup> {
protected:
    void CollectMembers() override;
    void SetVisible(CanvasGroup& group, bool visible) override;
};

}  // namespace mm::game
