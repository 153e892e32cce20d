#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mm {

// SHA-256 (FIPS 180-4). Used to derive identifiers that must not reveal what they were made
// from; not a password hash.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();

    void Update(std::string_view bytes);
    // Ends the hash; the object must not be updated afterwards.
    [[nodiscard]] Digest Finish();

    [[nodiscard]] static Digest Hash(std::string_view bytes);
    [[nodiscard]] static std::string ToHex(const Digest& digest);

private:
    void ProcessBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 8> _state;
    std::array<std::uint8_t, 64> _buffer{};
    std::size_t _buffered = 0;
    std::uint64_t _totalBytes = 0;
    bool _finished = false;
};

}  // namespace mm
