/*
 * Turns UTF-8 text into one advance per code point, one quad per visible glyph and the size of the
 * whole box. Both public calls run the same walk, so a measured size matches a laid-out one. The
 * pen gathers fractional advances along a line and is rounded only where a quad is placed, so
 * rounding errors don't add up.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace mm {

namespace {

// Walks the text once for both layout and measuring; quads are made only when asked for.
LaidOutText Walk(Font& font, std::string_view text, int pixelSize, Vector2 topLeft,
                 float lineSpacing, bool makeQuads) {
    const std::u32string codePoints = Utf8::Decode(text);
    const FontMetrics metrics = font.Metrics(pixelSize);
    const float lineStep = std::round(metrics.LineHeight * lineSpacing);
    const float left = std::round(topLeft.x);
    const float firstBaseline = std::round(topLeft.y) - std::round(metrics.Ascent);

    LaidOutText result;
    result.Advances.reserve(codePoints.size());
    // A trailing newline opens one more line: "a\n" counts two, empty text none.
    result.Lines = codePoints.empty() ? 0 : 1;
    float pen = 0.0f;
    float widest = 0.0f;
    const GlyphInfo* previous = nullptr;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (c == U'\n') {
            // The newline gets an entry too, so advances keep the indices of the code points.
            result.Advances.push_back(0.0f);
            widest = std::max(widest, pen);
            pen = 0.0f;
            previous = nullptr;
            ++result.Lines;
            continue;
        }
        const bool tab = c == U'\t';
        const GlyphInfo& glyph = font.Glyph(tab ? U' ' : c, pixelSize);
        const float kerning = previous != nullptr ? font.Kerning(*previous, glyph, pixelSize) : 0;
        const float advance =
            kerning + (tab ? glyph.Advance * TextLayout::TabSpaces : glyph.Advance);
        // Kerning shifts the glyph itself, so it goes in before the quad and the rest after: with
        // kerning -1 and glyph advance 10 the pen goes back 1, then on 10, and 9 is recorded.
        pen += kerning;
        if (makeQuads && glyph.HasInk() && !tab) {
            const float baseline = firstBaseline - lineStep * (result.Lines - 1);
            const Rect position(left + std::round(pen) + glyph.Bearing.x,
                                baseline + glyph.Bearing.y - glyph.AtlasRect.height,
                                glyph.AtlasRect.width, glyph.AtlasRect.height);
            result.Quads.push_back({position, glyph.AtlasRect, static_cast<int>(i)});
        }
        pen += advance - kerning;
        result.Advances.push_back(advance);
        previous = &glyph;
    }
    widest = std::max(widest, pen);
    const float height =
        result.Lines == 0 ? 0.0f : metrics.Ascent + metrics.Descent + lineStep * (result.Lines - 1);
    result.Size = {std::ceil(widest), std::ceil(height)};
    return result;
}

}  // namespace

LaidOutText TextLayout::LayOut(Font& font, std::string_view text, int pixelSize, Vector2 topLeft,
                               float lineSpacing) {
    return Walk(font, text, pixelSize, topLeft, lineSpacing, true);
}

Vector2 TextLayout::Measure(Font& font, std::string_view text, int pixelSize, float lineSpacing) {
    return Walk(font, text, pixelSize, {}, lineSpacing, false).Size;
}

}  // namespace mm
