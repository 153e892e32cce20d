/*
 * Converts float colours to bytes, blends them and prints them.
 */
#include "engine/core/Color32.h"

namespace mm {

namespace {

uint8_t ToByte(float component) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

uint8_t LerpByte(uint8_t from, uint8_t to, float t) {
    // The difference is an int, so it may be negative: 200 to 100 at t = 0.25 gives 175. The cast
    // drops the fraction: 0 to 255 at 0.5 gives 127.
    return static_cast<uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = Mathf::Clamp01(t);
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

std::ostream& operator<<(std::ostream& out, const Color32& color) {
    // Without int{} the stream would print the bytes as characters.
    return out << "RGBA(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ", "
               << int{color.a} << ")";
}

}  // namespace mm
