#pragma once

#include <string>

#include "engine/tasks/FrameTask.h"
#include "game/localization/Localization.h"

namespace mm::game {

// The game's one set of texts, kept by the running engine (each engine starts with none). The
// home scene loads the device's language each time it starts and waits until IsReady.
class LocalizationManager {
public:
    // Loads the language of the device (Localization::LoadLocalization with no path).
    static FrameTask LoadLocalization();
    static bool IsReady();
    // The translation of `key`, or `key` itself when nothing is loaded or it has no entry.
    static std::string GetLocalizedText(const std::string& key);

    static Localization& Instance();
};

}  // namespace mm::game
