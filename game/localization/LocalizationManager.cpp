#include "game/localization/LocalizationManager.h"

#include <memory>

namespace mm::game {

namespace {

std::unique_ptr<Localization>& Single() {
    static std::unique_ptr<Localization> s_localization;
    return s_localization;
}

}  // namespace

FrameTask LocalizationManager::LoadLocalization() {
    return Instance().LoadLocalization(std::string());
}

bool LocalizationManager::IsReady() {
    return Instance().IsReady();
}

std::string LocalizationManager::GetLocalizedText(const std::string& key) {
    return Instance().GetValue(key);
}

Localization& LocalizationManager::Instance() {
    if (!Single()) {
        Single() = std::make_unique<Localization>();
    }
    return *Single();
}

void LocalizationManager::Reset() {
    Single().reset();
}

}  // namespace mm::game
