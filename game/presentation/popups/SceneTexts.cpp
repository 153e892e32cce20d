#include "game/presentation/popups/SceneTexts.h"

#include "game/application/PrivacySettings.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/popups/MoreText.h"

namespace mm::game {

namespace {

// The address is a remote setting: one that could end the link's tag or start another stays
// plain text.
bool Linkable(const std::string& address) {
    return !address.empty() && address.find_first_of(" \t\r\n<>\"") == std::string::npos;
}

}  // namespace

void SceneTexts::Localize(Text& text) {
    text.SetText(LocalizationManager::GetLocalizedText(text.GetText()));
}

void SceneTexts::LocalizeWithPrivacyPolicy(Text& text) {
    const std::string address = PrivacySettings::GetPrivacyPolicyUrl();
    const bool link = dynamic_cast<MoreText*>(&text) != nullptr && Linkable(address);
    text.SetText(Format(LocalizationManager::GetLocalizedText(text.GetText()),
                        link ? "<a href=" + address + ">" + address + "</a>" : address));
}

// A translation is outside text: anything but "{0}" in it, braces included, stays as it is.
std::string SceneTexts::Format(std::string format, const std::string& value) {
    const std::string placeholder = Placeholder;
    for (std::size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, at + value.size())) {
        format.replace(at, placeholder.size(), value);
    }
    return format;
}

}  // namespace mm::game
