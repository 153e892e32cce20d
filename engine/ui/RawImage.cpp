/*
 * Draws the texture's UV part, or a plain colour without a texture, over the rectangle's upright
 * screen bounds.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Canvas2D.h"
#include "engine/ui/RectTransform.h"

namespace mm {

void RawImage::Draw(Canvas2D& canvas, const Color& tint) {
    const Color colour = GetColor() * tint;
    const Rect rect = GetRectTransform().ScreenRect();
    if (_texture == nullptr) {
        canvas.DrawRect(rect, colour);
        return;
    }
    canvas.DrawTexture(rect, _texture, colour, _uvRect);
}

}  // namespace mm
