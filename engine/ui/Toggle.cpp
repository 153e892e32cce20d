/*
 * Keeps the on/off state and its check mark in step: state changes go through Set, which stores
 * the value before it fades the mark and raises the event, so listeners already read the new
 * state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace mm {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck(true);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) {
        return;
    }
    _isOn = on;
    ShowCheck(!IsActiveAndEnabled());
    if (notify) {
        // This second reference keeps the event alive if a listener calls ReplaceOnValueChanged
        // while it is being invoked.
        const std::shared_ptr<Event<bool>> raised = _onValueChanged;
        raised->Invoke(on);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _checkGraphic = graphic;
    ShowCheck(true);
}

Event<bool>& Toggle::ReplaceOnValueChanged() {
    _onValueChanged = std::make_shared<Event<bool>>();
    return *_onValueChanged;
}

void Toggle::ShowCheck(bool instant) {
    if (Graphic* check = _checkGraphic.Get()) {
        check->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : CheckFadeDuration, true);
    }
}

void Toggle::Flip() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit() {
    Flip();
}

}  // namespace mm
