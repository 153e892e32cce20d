/*
 * Replaces a text control's key with its translation once, at start or after polling until the
 * translations are ready.
 */
#include "game/presentation/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace mm::game {

void LocalizedText::Start() {
    if (LocalizationManager::IsReady()) {
        translate();
    } else {
        StartFrameTask(WhenReady(Ref<LocalizedText>(this)));
    }
}

void LocalizedText::translate() {
    if (auto* text = GetComponent<Text>()) {
        // The text is both key and result, so a second run would look up the translation.
        text->SetText(LocalizationManager::GetLocalizedText(text->GetText()));
    }
}

FrameTask LocalizedText::WhenReady(Ref<LocalizedText> self) {
    WaitUntil ready{[] { return LocalizationManager::IsReady(); }};
    co_await ready;
    self->translate();
}

}  // namespace mm::game
