/*
 * Decodes by lead byte, which gives the length and the first bits; each continuation byte adds six
 * more. E2 82 AC goes 0x2, 0x82, 0x20AC.
 */
#include "engine/render/Utf8.h"

namespace mm {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The length of the sequence a lead byte opens and the bits it carries; 0 for a byte that
// cannot lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // C0 and C1 could only open overlong forms, so they can't lead.
    if (lead >= 0xC2 && lead < 0xE0) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool IsValid(char32_t codePoint, int length) {
    // Indexed by length, the least value that needs it: E0 80 80 decodes to 0, below 0x800, and is
    // refused.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return codePoint >= Smallest[length] && codePoint <= 0x10FFFF &&
           (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), codePoint);
        // At least one byte is consumed, so the loop ends. A byte that doesn't continue is left as
        // the next lead: C3 41 gives U+FFFD, then A.
        int read = 1;
        while (length > 0 && read < length && i + read < text.size() &&
               (static_cast<unsigned char>(text[i + read]) & 0xC0) == 0x80) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + read]) & 0x3F);
            ++read;
        }
        const bool complete = length > 0 && read == length && IsValid(codePoint, length);
        result.push_back(complete ? codePoint : Replacement);
        i += read;
    }
    return result;
}

}  // namespace mm
