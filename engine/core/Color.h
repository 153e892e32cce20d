#pragma once

#include <ostream>
#include <string>

#include "engine/core/Mathf.h"

namespace mm {

// A linear RGBA colour, components nominally in [0, 1] (more for HDR).
class Color {
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Opaque black; "no colour" (all zeros) is clear().
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f}; }
    // The warm yellow the usual engine calls yellow, not (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.015686275f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }

    // sRGB-encoded form of this linear colour, and the reverse; alpha is kept.
    Color gamma() const;
    Color linear() const;
    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Hue, saturation and value in [0, 1] (hue wraps); alpha 1.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);

    // Component-wise, alpha included.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
    friend constexpr Color operator*(float f, const Color& c) { return c * f; }
    // Exact comparison of the components.
    constexpr bool operator==(const Color& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }

    // "RGBA(1.000, 0.500, 0.000, 1.000)".
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const Color& color);
};

}  // namespace mm
