/*
 * Turns float components into a parenthesised, comma-separated list after an optional prefix; both
 * public forms share one loop and differ only in printf format and precision.
 */
#include "engine/core/MathText.h"

#include <cstdio>

namespace mm {

namespace {

std::string Join(std::span<const float> components, std::string_view prefix, const char* format,
                 int precision) {
    std::string text(prefix);
    text += '(';
    for (size_t i = 0; i < components.size(); ++i) {
        char buffer[64];
        // The `*` takes precision. The largest float has 39 digits before the point, so 64 bytes
        // hold up to 22 fixed decimals; snprintf cuts anything longer.
        std::snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(components[i]));
        if (i > 0) {
            text += ", ";
        }
        text += buffer;
    }
    text += ')';
    return text;
}

}  // namespace

std::string MathText::Fixed(std::span<const float> components, int decimals,
                            std::string_view prefix) {
    return Join(components, prefix, "%.*f", decimals);
}

std::string MathText::Precise(std::span<const float> components, std::string_view prefix) {
    // Nine significant digits identify every float.
    return Join(components, prefix, "%.*g", 9);
}

}  // namespace mm
