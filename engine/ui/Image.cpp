/*
 * Draws an image in one of three ways, a plain rectangle, a sliced sprite or a stretched texture
 * region, and reports the sprite's region as its preferred size, which SetNativeSize applies to
 * the rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

// The largest rectangle of the sprite's aspect inside `rect`, centred.
Rect FitAspect(const Rect& rect, Vector2 spriteSize) {
    // Nothing can be fitted without an area, and a zero sprite size would divide by zero below.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    // The smaller ratio makes both sides fit: a 100 × 50 sprite in a 200 × 200 rectangle is scaled
    // by 2, not 4, to 200 × 100.
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const Vector2 size = spriteSize * scale;
    return {rect.center() - size / 2.0f, size};
}

}  // namespace

void Image::SetNativeSize() {
    if (_sprite == nullptr) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredWidth());
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredHeight());
}

float Image::PreferredWidth() {
    return _sprite != nullptr ? _sprite->TextureRect().width : 0.0f;
}

float Image::PreferredHeight() {
    return _sprite != nullptr ? _sprite->TextureRect().height : 0.0f;
}

void Image::Draw(Canvas2D& canvas, const Color& tint) {
    const Color colour = GetColor() * tint;
    const Rect rect = GetRectTransform().ScreenRect();
    if (_sprite == nullptr) {
        canvas.DrawRect(rect, colour);
        return;
    }
    // A sliced image whose sprite has no border falls through to the simple drawing below, where
    // the aspect setting counts; with a border it is ignored.
    if (_type == Type::Sliced && _sprite->HasBorder()) {
        canvas.DrawSprite(rect, *_sprite, colour);
        return;
    }
    const Rect source = _sprite->TextureRect();
    const auto& texture = *_sprite->Texture();
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    const Rect target = _preserveAspect ? FitAspect(rect, source.size()) : rect;
    // The source is given as fractions of the whole texture: a region at x 64, 32 wide, in a
    // texture of 256 becomes 0.25 and 0.125.
    canvas.DrawTexture(target, _sprite->Texture(), colour,
                       {source.x / w, source.y / h, source.width / w, source.height / h});
}

}  // namespace mm
