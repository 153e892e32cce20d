#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/ui/TextGenerationSettings.h"
#include "engine/ui/TextMesh.h"

namespace mm {

// Lays out interface text: rich-text styles, line breaks, word wrapping (a word longer than the
// line breaks between characters), alignment, line spacing, vertical truncation and best fit
// (the largest size between the minimum and the maximum at which the text fits its rectangle,
// the minimum when none does). Glyphs sit on whole pixels of the screen.
class TextGenerator {
public:
    static TextMesh Generate(std::string_view text, const TextGenerationSettings& settings);
    // The size of the laid-out text in interface units: unwrapped when `wrap` is false,
    // otherwise wrapped at the settings' width.
    static Vector2 PreferredSize(std::string_view text, const TextGenerationSettings& settings,
                                 bool wrap);
    // Whether the text fits the settings' rectangle at this size in screen pixels.
    static bool Fits(std::string_view text, const TextGenerationSettings& settings, int pixelSize);
};

}  // namespace mm
