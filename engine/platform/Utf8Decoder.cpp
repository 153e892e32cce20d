/*
 * Decodes one code point per call: the lead byte gives the length, the following bytes add six
 * bits each, and the result is checked before the position moves.
 */
#include "engine/platform/Utf8Decoder.h"

namespace mm {

namespace {

// Bytes of the sequence that starts with `lead`; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    return (lead & 0xF8) == 0xF0 ? 4 : 0;
}

}  // namespace

std::optional<char32_t> Utf8Decoder::Next(std::string_view text, std::size_t& position) {
    static constexpr unsigned char s_leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Smallest code point that needs each length: C1 81 would give 0x41, below 0x80, and is
    // refused as overlong.
    static constexpr char32_t s_smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (position >= text.size()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || text.size() - position < length) {
        return std::nullopt;
    }
    char32_t c = lead & s_leadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[position + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        c = (c << 6) | (next & 0x3F);
    }
    if (c < s_smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        return std::nullopt;
    }
    position += length;
    return c;
}

}  // namespace mm
