#include "game/presentation/LocalizedText.h"

#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace mm::game {

void LocalizedText::Start() {
    if (auto* text = GetComponent<Text>()) {
        text->SetText(LocalizationManager::GetLocalizedText(text->GetText()));
    }
}

}  // namespace mm::game
