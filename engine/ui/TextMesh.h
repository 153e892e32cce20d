#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/UiVertex.h"

namespace mm {

class Font;

// Built text: four vertices per visible glyph in text order (top-left, top-right, bottom-right,
// bottom-left); tags and white space make none. Each glyph names the face whose atlas it is in,
// by index into Faces; an inline picture placeholder names none (NoFace).
struct TextMesh {
    static constexpr std::uint8_t NoFace = 255;

    std::vector<UiVertex> Vertices;
    std::vector<std::uint8_t> GlyphFaces;
    std::vector<std::shared_ptr<Font>> Faces;
    // The size the text was built at, in screen pixels (chosen by best fit when it is on).
    int FontSizeUsedForBestFit = 0;
    int Lines = 0;
};

}  // namespace mm
