#pragma once

#include <cstdint>
#include <ostream>

#include "engine/core/Color.h"

namespace mm {

// An 8-bit-per-channel colour, as textures, screenshots and data files store it.
class Color32 {
public:
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Each component clamped to [0, 1], scaled to 255 and rounded (halves to even).
    explicit Color32(const Color& c);

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // t clamped to [0, 1]; each component truncated towards zero, as the usual engine does.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);

    constexpr bool operator==(const Color32& o) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Color32& color);
};

}  // namespace mm
