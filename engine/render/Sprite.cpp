/*
 * Builds a sprite only when its rect fits the texture and its borders fit the rect; otherwise the
 * constructor throws. The whole-texture constructor works out its rect and hands over to the full
 * one, which does the checks.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace mm {

namespace {

const Texture2D& Checked(const std::shared_ptr<const Texture2D>& texture) {
    if (texture == nullptr) {
        throw std::invalid_argument("Sprite: the texture must not be null");
    }
    return *texture;
}

}  // namespace

// The texture is copied into the call, not moved, because the Checked calls beside it may run
// later.
Sprite::Sprite(std::shared_ptr<const Texture2D> texture)
    : Sprite(texture, Rect(0, 0, static_cast<float>(Checked(texture).Width()),
                           static_cast<float>(Checked(texture).Height()))) {}

Sprite::Sprite(std::shared_ptr<const Texture2D> texture, const Rect& rect, const Vector4& border,
               float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _border(border), _pixelsPerUnit(pixelsPerUnit) {
    const Texture2D& checked = Checked(_texture);
    if (rect.xMin() < 0 || rect.yMin() < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.xMax() > checked.Width() || rect.yMax() > checked.Height()) {
        throw std::invalid_argument("Sprite: the rect must lie inside the texture");
    }
    // Opposite borders may meet but not cross: on a rect 10 wide, 4 and 6 pass, 5 and 6 throw.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 ||
        border.x + border.z > rect.width || border.y + border.w > rect.height) {
        throw std::invalid_argument("Sprite: the borders must be positive and fit the rect");
    }
    if (pixelsPerUnit <= 0) {
        throw std::invalid_argument("Sprite: the pixels per unit must be positive");
    }
}

}  // namespace mm
