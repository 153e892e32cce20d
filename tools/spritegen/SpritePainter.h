#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/window/Rgba8Image.h"

namespace mm::tools {

// Paints anti-aliased shapes into a picture, each over what is there. Coordinates are pixels
// from the top-left corner, y down; a shape covers a pixel by how far its centre lies inside the
// shape's edge (one pixel of soft edge).
class SpritePainter {
public:
    // Signed distance from a point to a shape's edge, negative inside.
    using Shape = std::function<float(Vector2)>;

    SpritePainter(int width, int height);

    void Fill(const Shape& shape, const Color& colour);

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ring(Vector2 centre, float radius, float thickness);
    static Shape RoundedRect(Vector2 min, Vector2 max, float radius);
    static Shape Segment(Vector2 a, Vector2 b, float thickness);
    // A convex polygon, corners in either winding order.
    static Shape Polygon(std::vector<Vector2> corners);
    // The part of `shape` that is not in `cut`.
    static Shape Minus(Shape shape, Shape cut);
    static Shape Intersect(Shape a, Shape b);

    const Rgba8Image& Image() const { return _image; }

private:
    Rgba8Image _image;
    std::vector<Color> _pixels;
};

}  // namespace mm::tools
