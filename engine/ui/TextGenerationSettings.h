#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/TextAnchor.h"

namespace mm {

class Font;

// Everything a text is built from. Sizes are interface units; ScaleFactor screen pixels per
// unit, so glyphs are rendered at the pixel size they are shown at.
struct TextGenerationSettings {
    std::shared_ptr<Font> RegularFace;
    std::shared_ptr<Font> BoldFace;
    std::shared_ptr<Font> ItalicFace;
    std::shared_ptr<Font> BoldItalicFace;
    int FontSize = 14;
    bool Bold = false;
    bool Italic = false;
    bool RichText = true;
    float LineSpacing = 1.0f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    bool TruncateVertically = true;
    bool BestFit = false;
    int MinSize = 10;
    int MaxSize = 40;
    float ScaleFactor = 1.0f;
    // The rectangle the text is laid out in, in the graphic's own coordinates.
    Rect Bounds;
    Color Colour = Color::white();
};

}  // namespace mm
