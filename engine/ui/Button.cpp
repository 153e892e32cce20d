#include "engine/ui/Button.h"

namespace mm {

Event<>& Button::ReplaceOnClick() {
    _onClick = std::make_shared<Event<>>();
    return *_onClick;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // A listener may replace the event; the one being raised lives until it returns.
    const std::shared_ptr<Event<>> raised = _onClick;
    raised->Invoke();
}

}  // namespace mm
