#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace mm {

class Texture2D;

// A whole texture (or the part of it in UvRect, 0..1), for pictures made at run time; a plain
// rectangle of its colour without one.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture2D> texture) { _texture = std::move(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

    void Draw(Canvas2D& canvas, const Color& tint) override;

private:
    std::shared_ptr<const Texture2D> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace mm
