/*
 * Derives a font size from the screen's diagonal in pixels and applies it once at start, if the
 * object has a text.
 */
#include "game/input/FontResize.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/ui/Text.h"

namespace mm::game {

int FontResize::FontSizeFor(int width, int height, float scaleFactor) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // At 1920 × 1080 the diagonal is about 2202.9, and over 61.2 that is 35.995, which the cast
    // cuts to 35.
    return static_cast<int>(std::sqrt(w * w + h * h) / scaleFactor);
}

void FontResize::Start() {
    if (auto* text = GetComponent<Text>()) {
        text->SetFontSize(FontSizeFor(Screen::Width(), Screen::Height(), ScaleFactor));
    }
}

}  // namespace mm::game
