/*
 * Turns interface drawing calls into textured quads collected in one batch. The Draw methods all
 * end in AddQuad, which drops invisible quads and attaches the clip in force at that moment, so a
 * clip affects only what is drawn between its push and its pop. Texture coordinates are passed on
 * in texels, not in fractions. Begin has to open each frame, since it empties both the batch and
 * the clip stack.
 */
#include "engine/render/Canvas2D.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace mm {

namespace {

// Edges of a 9-slice along one axis: outer start, inner start, inner end, outer end.
using Edges = std::array<float, 4>;

// The border widths scaled down together when they do not fit the length.
Edges Slice(float start, float length, float startBorder, float endBorder) {
    const float borders = startBorder + endBorder;
    // With borders of 8 and 12 on a length of 10 the scale is 0.5: the inner edges both fall at
    // start + 4, and the middle part has no width. Testing for borders above 0 avoids dividing by
    // zero when the length is negative.
    const float scale = borders > length && borders > 0 ? length / borders : 1.0f;
    return {start, start + startBorder * scale, start + length - endBorder * scale, start + length};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Rectangles that do not overlap give a size of zero at the larger minimum, never a negative
    // size.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

void Canvas2D::Begin(int width, int height) {
    _width = width;
    _height = height;
    _batch.Clear();
    _clips.clear();
}

void Canvas2D::AddQuad(const Rect& position, const Rect& uv, const Color& colour,
                       const std::shared_ptr<const Texture2D>& texture) {
    // DrawSprite relies on this too: slices without width or height, from a missing border or a
    // shrunken middle, are dropped here.
    if (position.width <= 0 || position.height <= 0 || colour.a <= 0) {
        return;
    }
    _batch.Add({position, uv, colour}, texture, CurrentClip());
}

void Canvas2D::DrawRect(const Rect& rect, const Color& colour) {
    AddQuad(rect, {}, colour, nullptr);
}

void Canvas2D::DrawTexture(const Rect& rect, const std::shared_ptr<const Texture2D>& texture,
                           const Color& colour, const Rect& uv) {
    if (texture == nullptr) {
        throw std::invalid_argument("Canvas2D::DrawTexture: the texture must not be null");
    }
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // Scales fractions to texels, the unit in which DrawSprite passes its source rectangle: on a
    // texture 128 wide, a uv.x of 0.25 becomes 32.
    AddQuad(rect, {uv.x * w, uv.y * h, uv.width * w, uv.height * h}, colour, texture);
}

void Canvas2D::DrawSprite(const Rect& rect, const Sprite& sprite, const Color& colour) {
    const Rect& source = sprite.TextureRect();
    if (!sprite.HasBorder()) {
        AddQuad(rect, source, colour, sprite.Texture());
        return;
    }
    const Vector4& border = sprite.Border();
    // The border's x and z are the left and right widths, y and w the bottom and top ones.
    const Edges x = Slice(rect.x, rect.width, border.x, border.z);
    const Edges y = Slice(rect.y, rect.height, border.y, border.w);
    // The source edges use the full border widths even where Slice has shrunk the drawn ones, so a
    // small rectangle shows whole corners scaled down, not cropped ones.
    const Edges u = {source.xMin(), source.xMin() + border.x, source.xMax() - border.z,
                     source.xMax()};
    const Edges v = {source.yMin(), source.yMin() + border.y, source.yMax() - border.w,
                     source.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(Rect::MinMaxRect(x[column], y[row], x[column + 1], y[row + 1]),
                    Rect::MinMaxRect(u[column], v[row], u[column + 1], v[row + 1]), colour,
                    sprite.Texture());
        }
    }
}

void Canvas2D::DrawText(Font& font, std::string_view text, int pixelSize, Vector2 topLeft,
                        const Color& colour, float lineSpacing) {
    const LaidOutText laidOut = TextLayout::LayOut(font, text, pixelSize, topLeft, lineSpacing);
    for (const GlyphQuad& glyph : laidOut.Quads) {
        AddQuad(glyph.Position, glyph.Uv, colour, font.Atlas());
    }
}

void Canvas2D::PushClip(const Rect& clip) {
    // Intersecting with the top entry is enough, as it already includes the clips around it.
    // Storing the result lets PopClip restore the outer clip just by removing one entry.
    _clips.push_back(_clips.empty() ? clip : Intersection(_clips.back(), clip));
}

void Canvas2D::PopClip() {
    if (_clips.empty()) {
        throw std::logic_error("Canvas2D::PopClip: every pop needs a PushClip before it");
    }
    _clips.pop_back();
}

std::optional<Rect> Canvas2D::CurrentClip() const {
    if (_clips.empty()) {
        // No value means unclipped, which differs from a clip of zero size, as left by pushing one
        // that misses its surroundings.
        return std::nullopt;
    }
    return _clips.back();
}

}  // namespace mm
