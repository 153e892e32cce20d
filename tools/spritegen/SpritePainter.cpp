/*
 * Shapes are functions giving a signed distance, and painting means evaluating one at the centre
 * of each pixel. The factories capture their measurements in a closure, and the combining
 * functions wrap other closures, so shapes nest freely before anything is drawn. Fill turns the
 * distance into coverage, blends the colour into a float picture and refreshes the 8-bit copy that
 * callers read.
 */
#include "tools/spritegen/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mm::tools {

namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Clamps before scaling so the cast cannot wrap, and rounds to the nearest step: 0.5 becomes 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Both buffers start fully transparent and are stored row by row from the top. Blending reads the
// float one, so rounding to bytes does not add up over many fills.
SpritePainter::SpritePainter(int width, int height)
    : _pixels(static_cast<std::size_t>(width * height), Color::clear()) {
    _image.Width = width;
    _image.Height = height;
    _image.Pixels.assign(_pixels.size() * 4, 0);
}

void SpritePainter::Fill(const Shape& shape, const Color& colour) {
    for (int y = 0; y < _image.Height; ++y) {
        for (int x = 0; x < _image.Width; ++x) {
            // An edge through the pixel's centre gives one half; 0.5 pixels or more inside gives
            // 1, and as far outside gives 0.
            const float coverage = std::clamp(
                0.5f - shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f,
                1.0f);
            if (coverage <= 0) {
                continue;
            }
            const std::size_t i = static_cast<std::size_t>(y * _image.Width + x);
            Color& under = _pixels[i];
            const float alpha = colour.a * coverage;
            // Source-over blending with colours not multiplied by alpha, hence the division in
            // mix. On a clear pixel the colour comes through unchanged and only alpha carries the
            // coverage. The zero check avoids 0/0.
            const float outAlpha = alpha + under.a * (1 - alpha);
            const auto mix = [&](float top, float bottom) {
                return outAlpha > 0 ? (top * alpha + bottom * under.a * (1 - alpha)) / outAlpha : 0;
            };
            under = {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b),
                     outAlpha};
            _image.Pixels[i * 4] = ToByte(under.r);
            _image.Pixels[i * 4 + 1] = ToByte(under.g);
            _image.Pixels[i * 4 + 2] = ToByte(under.b);
            _image.Pixels[i * 4 + 3] = ToByte(under.a);
        }
    }
}

SpritePainter::Shape SpritePainter::Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return Length(p - centre) - radius; };
}

// The radius runs to the middle of the band: radius 46 and thickness 3 cover 44.5 to 47.5.
SpritePainter::Shape SpritePainter::Ring(Vector2 centre, float radius, float thickness) {
    return [=](Vector2 p) { return std::abs(Length(p - centre) - radius) - thickness / 2; };
}

SpritePainter::Shape SpritePainter::RoundedRect(Vector2 min, Vector2 max, float radius) {
    const Vector2 centre = (min + max) / 2.0f;
    // Half the size of the rectangle left after taking the radius off each side; the radius is
    // given back at the end. It must not exceed half the shorter side.
    const Vector2 half = (max - min) / 2.0f - Vector2(radius, radius);
    return [=](Vector2 p) {
        const Vector2 d{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
        const Vector2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return Length(outside) + std::min(std::max(d.x, d.y), 0.0f) - radius;
    };
}

SpritePainter::Shape SpritePainter::Segment(Vector2 a, Vector2 b, float thickness) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a;
        // Clamping to the segment's ends gives round caps. The ends must differ, as their squared
        // distance is the divisor.
        const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
        return Length(p - (a + ab * t)) - thickness / 2;
    };
}

SpritePainter::Shape SpritePainter::Polygon(std::vector<Vector2> corners) {
    // Twice the signed area. A negative sum means the opposite winding, and reversing it makes
    // (edge.y, -edge.x) point outwards below.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) {
        std::reverse(corners.begin(), corners.end());
    }
    return [corners = std::move(corners)](Vector2 p) {
        float distance = -std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i];
            const Vector2 edge = corners[(i + 1) % corners.size()] - a;
            const Vector2 outward = Vector2(edge.y, -edge.x) / Length(edge);
            // The largest distance to an edge's line decides, which holds only for convex corners.
            // Past a corner it falls short of the true distance, so grown polygons keep sharp
            // corners.
            distance = std::max(distance, Vector2::Dot(p - a, outward));
        }
        return distance;
    };
}

SpritePainter::Shape SpritePainter::Minus(Shape shape, Shape cut) {
    // Negating the cut swaps its inside and outside, so a point must be in the shape and out of
    // the cut.
    return [=](Vector2 p) { return std::max(shape(p), -cut(p)); };
}

SpritePainter::Shape SpritePainter::Intersect(Shape a, Shape b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

}  // namespace mm::tools
