#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mm {
class IStoredSettings;
}  // namespace mm

namespace mm::game {

// The render quality level the player chose (QualitySettings), kept by name in the stored
// setting "QualityLevel", so that a slow machine stays on the level picked for it.
class QualityPreference {
public:
    static constexpr std::string_view SettingKey = "QualityLevel";

    // At start: the level named `chosen` (from the command line), which is then kept, or else
    // the kept one. An unknown kept name is logged and the default level stays; an unknown
    // `chosen` is the caller's mistake (std::invalid_argument).
    static void Apply(IStoredSettings& settings, const std::optional<std::string>& chosen);
    // Switches to `level` and keeps it.
    static void Choose(IStoredSettings& settings, int level);
};

}  // namespace mm::game
