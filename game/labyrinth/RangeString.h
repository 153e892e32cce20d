#pragma once

#include <string>
#include <string_view>

namespace mm::game {

// The texts that place path objects: a plain number ("-0.75"), an interval ("[-0.3, 0.3]") or
// intervals joined by "U" or "u" ("[-0.7, -0.1]U[0.1, 0.7]"). They come from data, so every
// fault throws with a message that names the text.
class RangeString {
public:
    RangeString() = delete;

    // A plain number as it stands, or a float drawn from one interval chosen with equal chance
    // whatever its width (both bounds included). Throws std::invalid_argument for an empty text
    // or a malformed number, std::out_of_range "rangeValues: <value>" for an interval without
    // exactly two bounds.
    static float GetValidRandomValue(const std::string& value);

    // A float in the invariant form: optional surrounding white space, optional sign, decimal
    // point ".", optional exponent. Values beyond the float range are refused, so that no
    // infinity reaches a placement. Throws std::invalid_argument.
    static float ParseNumber(std::string_view text);
};

}  // namespace mm::game
