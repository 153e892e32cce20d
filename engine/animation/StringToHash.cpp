/*
 * Builds a 256-entry CRC-32 table at compile time, then hashes text with one lookup per byte.
 */
#include "engine/animation/StringToHash.h"

#include <array>
#include <cstdint>

namespace mm {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            // Eight shifts fold one byte value through the bit-reversed polynomial.
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr auto s_table = MakeTable();

}  // namespace

int StringToHash(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : text) {
        crc = s_table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    // The final inversion makes empty text hash to 0.
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace mm
