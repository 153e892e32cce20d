/*
 * Converts colours between linear and sRGB, between RGB and HSV, and to text.
 */
#include "engine/core/Color.h"

#include <array>
#include <cmath>

#include "engine/core/MathText.h"

namespace mm {

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
            Mathf::LinearToGammaSpace(b), a};
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
            Mathf::GammaToLinearSpace(b), a};
}

Color Color::HSVToRGB(float h, float s, float v) {
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The wheel has six sectors, 0 to 5; % 6 turns a sector of exactly 6 back into 0. Hue 0.5 at
    // full s and v gives sector 3, f = 0, p = 0, q = 1: cyan.
    const int index = Mathf::FloorToInt(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    const float max = Mathf::Max(color.r, Mathf::Max(color.g, color.b));
    const float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta are skipped.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Red sits at 0, green at 2, blue at 4. Magenta takes the red branch with (0 - 1) / 1 = -1,
    // and Repeat wraps -1/6 to about 0.833.
    float sixths = 0.0f;
    if (max == color.r) {
        sixths = (color.g - color.b) / delta;
    } else if (max == color.g) {
        sixths = (color.b - color.r) / delta + 2.0f;
    } else {
        sixths = (color.r - color.g) / delta + 4.0f;
    }
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Keeps the result below 1, which is the same hue as 0.
    if (h >= 1.0f) {
        h = 0.0f;
    }
}

std::string Color::ToString() const {
    return MathText::Fixed(std::array{r, g, b, a}, 3, "RGBA");
}

std::ostream& operator<<(std::ostream& out, const Color& color) {
    return out << MathText::Precise(std::array{color.r, color.g, color.b, color.a}, "RGBA");
}

}  // namespace mm
