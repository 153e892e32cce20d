/*
 * Keeps a hit level in a slider that hits raise and every frame lowers. Awake finds the slider and
 * sizes its fill, and has to run before the other methods, which use the slider unchecked.
 */
#include "game/run/HitBar.h"

#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace mm::game {

void HitBar::AddValue(float value) {
    _hitBar->SetValue(_hitBar->Value() + value);
}

void HitBar::Reset() {
    _hitBar->SetValue(_hitBar->MinValue());
}

float HitBar::Value() const {
    return _hitBar->Value();
}

void HitBar::Awake() {
    _hitBar = GetComponentInChildren<Slider>(true);
    Transform* fill = GetTransform().Find(FillPath);
    RectTransform* fillRect =
        fill != nullptr ? fill->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    if (!_hitBar || fillRect == nullptr) {
        throw std::logic_error("HitBar on \"" + GetSceneObject().Name() +
                               "\": needs a Slider below it and a rectangle at \"" + FillPath +
                               "\"");
    }
    _hitBarFill = fillRect;
    const auto* barRect = _hitBar->GetComponent<RectTransform>();
    const float width = barRect != nullptr ? barRect->Size().x : 0.0f;
    // The fill gets the bar's full width and is shifted left by half of it: a width of 200 gives
    // an offset of -100.
    _hitBarFill->SetSizeDelta({width, 0});
    _hitBarFill->SetAnchoredPosition({-width / 2, 0});
}

// The check sees the level before this frame's drop of 1. An added 30 drains over 30 frames.
void HitBar::Update() {
    const float value = _hitBar->Value();
    if (ValueCheck) {
        ValueCheck(value);
    }
    _hitBar->SetValue(value - 1);
}

}  // namespace mm::game
