#include "game/presentation/LocalizedText.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace mm::game {

void LocalizedText::Start() {
    StartFrameTask(Translate(Ref<LocalizedText>(this)));
}

FrameTask LocalizedText::Translate(Ref<LocalizedText> self) {
    co_await WaitUntil{[] { return LocalizationManager::IsReady(); }};
    Text* text = self->GetComponent<Text>();
    if (text == nullptr) {
        Log::Error("LocalizedText on \"" + self->GetSceneObject().Name() + "\" has no text");
        co_return;
    }
    text->SetText(LocalizationManager::GetLocalizedText(text->GetText()));
}

}  // namespace mm::game
