#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mm {

// Text forms shared by the math value types.
class MathText {
public:
    // Display form, e.g. "(1.0, 2.0, 3.0)" with one decimal: fixed decimals per component.
    static std::string Fixed(std::span<const float> components, int decimals,
                             std::string_view prefix = {});

    // Shortest text that reads back as the same floats; used in test failure messages, where
    // the display form would hide the difference between nearly equal values.
    static std::string Precise(std::span<const float> components, std::string_view prefix = {});
};

}  // namespace mm
