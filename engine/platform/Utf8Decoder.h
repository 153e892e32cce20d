#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace mm {

// Strict UTF-8 decoding of outside text: overlong forms, surrogates and truncated sequences
// are ill-formed.
class Utf8Decoder {
public:
    Utf8Decoder() = delete;

    // The code point at `text[position]`, advancing `position` past it; empty, with `position`
    // unchanged, for an ill-formed sequence.
    [[nodiscard]] static std::optional<char32_t> Next(std::string_view text, std::size_t& position);
};

}  // namespace mm
