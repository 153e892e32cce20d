/*
 * Finds room for a glyph in the atlas, then copies its bitmap there and marks the texture changed.
 * Reserve puts the glyph on the first shelf with enough height and width left, else opens a new
 * shelf at _top, doubling the texture's height as needed. Space is never given back.
 */
#include "engine/render/GlyphAtlas.h"

#include <cstring>

namespace mm {

namespace {

// Empty texels between glyphs, so that linear filtering does not bleed one into the next.
constexpr int Padding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : _texture(std::make_shared<Texture2D>(Width, InitialHeight, TextureFormat::Alpha8)) {}

std::optional<Rect> GlyphAtlas::Add(int width, int height, std::span<const std::uint8_t> rows,
                                    int pitch) {
    const std::optional<Rect> rect = Reserve(width, height);
    if (!rect) {
        return std::nullopt;
    }
    // Taken after Reserve, which may have grown the texture.
    std::span<std::uint8_t> pixels = _texture->MutablePixels();
    const int x = static_cast<int>(rect->x);
    const int y = static_cast<int>(rect->y);
    for (int row = 0; row < height; ++row) {
        // Flips the rows, as y counts up: with y 10 and height 3, row 0 lands on texel row 12 and
        // row 2 on row 10.
        const std::size_t target = static_cast<std::size_t>(y + height - 1 - row) * Width + x;
        std::memcpy(pixels.data() + target, rows.data() + static_cast<std::size_t>(row) * pitch,
                    width);
    }
    _texture->MarkChanged();
    return rect;
}

std::optional<Rect> GlyphAtlas::Reserve(int width, int height) {
    const int paddedWidth = width + Padding;
    const int paddedHeight = height + Padding;
    if (paddedWidth > Width) {
        return std::nullopt;
    }
    for (Shelf& shelf : _shelves) {
        if (paddedHeight <= shelf.Height && shelf.NextX + paddedWidth <= Width) {
            const Rect rect(static_cast<float>(shelf.NextX), static_cast<float>(shelf.Y),
                            static_cast<float>(width), static_cast<float>(height));
            shelf.NextX += paddedWidth;
            return rect;
        }
    }
    if (_top + paddedHeight > MaxHeight) {
        return std::nullopt;
    }
    int grown = _texture->Height();
    while (_top + paddedHeight > grown) {
        grown *= 2;
    }
    if (grown != _texture->Height()) {
        _texture->GrowHeight(grown);
    }
    // The shelf's height is fixed by its first glyph: a 10 by 12 glyph makes a shelf 13 high whose
    // next glyph starts at x 12.
    _shelves.push_back({_top, paddedHeight, Padding + paddedWidth});
    const Rect rect(static_cast<float>(Padding), static_cast<float>(_top),
                    static_cast<float>(width), static_cast<float>(height));
    _top += paddedHeight;
    return rect;
}

}  // namespace mm
