#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

namespace mm {

// Packs glyph bitmaps into one Alpha8 texture, shelf by shelf from the bottom. When full it
// grows upwards, so rects handed out earlier keep their texel coordinates.
class GlyphAtlas {
public:
    static constexpr int Width = 1024;
    static constexpr int InitialHeight = 64;
    static constexpr int MaxHeight = 4096;

    GlyphAtlas();

    // Copies a bitmap given top row first (FreeType's order) with `pitch` bytes per row; answers
    // its rect, or nothing when it cannot fit even at the largest size.
    std::optional<Rect> Add(int width, int height, std::span<const std::uint8_t> rows, int pitch);

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }

private:
    struct Shelf {
        int Y;
        int Height;
        int NextX;
    };

    std::optional<Rect> Reserve(int width, int height);

    std::shared_ptr<Texture2D> _texture;
    std::vector<Shelf> _shelves;
    int _top = 0;
};

}  // namespace mm
