/*
 * Forwards the game's text calls to the one Localization that the running engine holds. Loading
 * passes an empty path, which stands for the device's language.
 */
#include "game/localization/LocalizationManager.h"

#include "engine/loop/Engine.h"

namespace mm::game {

FrameTask LocalizationManager::LoadLocalization() {
    return Instance().LoadLocalization(std::string());
}

bool LocalizationManager::IsReady() {
    return Engine::ReadLocal<Localization>().IsReady();
}

std::string LocalizationManager::GetLocalizedText(const std::string& key) {
    return Engine::ReadLocal<Localization>().GetValue(key);
}

Localization& LocalizationManager::Instance() {
    return Engine::Current().Local<Localization>();
}

}  // namespace mm::game
