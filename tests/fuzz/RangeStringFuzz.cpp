// The range-string parser on arbitrary text. It may refuse it with std::invalid_argument or
// std::out_of_range and nothing else; a value it gives must be finite, and a plain number must
// read the same twice.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/labyrinth/RangeString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mm::game::RangeString;
    const std::string text(reinterpret_cast<const char*>(data), size);
    float value = 0.0f;
    try {
        value = RangeString::GetValidRandomValue(text);
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
    if (!std::isfinite(value)) {
        std::abort();
    }
    if (text.front() != '[' && RangeString::GetValidRandomValue(text) != value) {
        std::abort();
    }
    return 0;
}
