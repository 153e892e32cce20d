/*
 * Applies a quality level and stores its name, so that it can be found again at the next start. A
 * level named by the caller goes through Choose, which stores it; a kept one is only applied.
 */
#include "game/effects/QualityPreference.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/IStoredSettings.h"
#include "engine/render/QualitySettings.h"

namespace mm::game {

void QualityPreference::Apply(IStoredSettings& settings, const std::optional<std::string>& chosen) {
    if (chosen) {
        const std::optional<int> level = QualitySettings::Find(*chosen);
        if (!level) {
            throw std::invalid_argument("there is no quality level \"" + *chosen + "\"");
        }
        Choose(settings, *level);
        return;
    }
    const std::string kept = settings.GetString(SettingKey);
    // Nothing was kept yet: the current level stays and nothing is stored.
    if (kept.empty()) {
        return;
    }
    if (const std::optional<int> level = QualitySettings::Find(kept)) {
        QualitySettings::SetQualityLevel(*level);
    } else {
        Log::Warning("the kept quality level \"" + kept + "\" is not a level; using \"" +
                         std::string(QualitySettings::Current().Name) + "\"",
                     "QualityPreference");
    }
}

void QualityPreference::Choose(IStoredSettings& settings, int level) {
    QualitySettings::SetQualityLevel(level);
    // The name is read back from the current level, so the switch must come first.
    settings.SetString(SettingKey, QualitySettings::Current().Name);
    settings.Save();
}

}  // namespace mm::game
