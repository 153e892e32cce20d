#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace mm::game {

// The texts placed in the scenes are the keys of their translations.
class SceneTexts {
public:
    static constexpr const char* Placeholder = "{0}";

    SceneTexts() = delete;

    // Replaces the text by the translation of the text it holds.
    static void Localize(Text& text);
    // The translation used as a format: each "{0}" becomes the privacy policy's address, as a
    // link when the text is a MoreText.
    static void LocalizeWithPrivacyPolicy(Text& text);
    static std::string Format(std::string format, const std::string& value);
};

}  // namespace mm::game
