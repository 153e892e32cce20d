#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

namespace mm {

// A picture cut from a texture: `rect` in texture pixels from the bottom-left, `border` the
// 9-slice insets in pixels (x left, y bottom, z right, w top) that keep their size when the
// sprite is stretched, and the pixels that make one world or interface unit.
class Sprite {
public:
    // The whole texture, no border, 100 pixels per unit. Throws std::invalid_argument for a null
    // texture, a rect outside it or borders that overlap.
    explicit Sprite(std::shared_ptr<const Texture2D> texture);
    Sprite(std::shared_ptr<const Texture2D> texture, const Rect& rect, const Vector4& border = {},
           float pixelsPerUnit = 100.0f);

    const std::shared_ptr<const Texture2D>& Texture() const { return _texture; }
    const Rect& TextureRect() const { return _rect; }
    const Vector4& Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    bool HasBorder() const { return _border != Vector4{}; }

private:
    std::shared_ptr<const Texture2D> _texture;
    Rect _rect;
    Vector4 _border;
    float _pixelsPerUnit;
};

}  // namespace mm
