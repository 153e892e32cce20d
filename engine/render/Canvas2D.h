#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/QuadBatch.h"

namespace mm {

class Font;
class Sprite;
class Texture2D;

// Screen-space drawing for the interface layer: rectangles, textures, sliced sprites and text
// become quads in drawing order, later ones on top. Coordinates are pixels from the bottom-left
// corner of the screen. The batch is handed to the render backend once per frame.
class Canvas2D {
public:
    // Starts a frame on a screen of this size: the batch is emptied and the clips dropped.
    void Begin(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }

    void DrawRect(const Rect& rect, const Color& colour);
    // `uv` in the texture's 0..1 coordinates, (0, 0) at its bottom-left.
    void DrawTexture(const Rect& rect, const std::shared_ptr<const Texture2D>& texture,
                     const Color& colour = Color::white(), const Rect& uv = {0, 0, 1, 1});
    // Stretched to the rect; a sprite with a border is 9-sliced, its corners keep their pixel
    // size (shrunk evenly when the rect is smaller than the borders).
    void DrawSprite(const Rect& rect, const Sprite& sprite, const Color& colour = Color::white());
    // UTF-8 text at whole pixels, `topLeft` the top-left corner of its first line.
    void DrawText(Font& font, std::string_view text, int pixelSize, Vector2 topLeft,
                  const Color& colour, float lineSpacing = 1.0f);

    // Clips nest: each one is cut down to the one around it. Pops must match pushes.
    void PushClip(const Rect& clip);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    const QuadBatch& Batch() const { return _batch; }

private:
    void AddQuad(const Rect& position, const Rect& uv, const Color& colour,
                 const std::shared_ptr<const Texture2D>& texture);

    int _width = 0;
    int _height = 0;
    QuadBatch _batch;
    std::vector<Rect> _clips;
};

}  // namespace mm
