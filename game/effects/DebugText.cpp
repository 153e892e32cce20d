/*
 * Forwards text to the control found in Awake, and drops it when there is none. Each Awake also
 * takes over the shared instance.
 */
#include "game/effects/DebugText.h"

#include "engine/ui/Text.h"

namespace mm::game {

void DebugText::Awake() {
    _text = Ref<mm::Text>(GetComponent<mm::Text>());
    s_instance = Ref<DebugText>(this);
}

std::string DebugText::GetText() const {
    const mm::Text* text = _text.Get();
    return text != nullptr ? text->GetText() : std::string();
}

void DebugText::SetText(std::string text) {
    if (mm::Text* control = _text.Get()) {
        control->SetText(std::move(text));
    }
}

}  // namespace mm::game
