#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

namespace mm::game {

// The scrambling of the save file with the device's identifier: byte j of the file is XORed
// with byte j mod n of the identifier's n UTF-8 bytes. It is its own inverse, and a file
// unscrambled with another identifier is not the record it was.
class Encryption {
public:
    static constexpr std::size_t ChunkSize = 0x8000;

    Encryption() = delete;

    // Reads `input` to its end and writes its scrambled (or unscrambled) bytes to `output`,
    // chunk by chunk, the key position running on across chunks. Throws std::invalid_argument
    // for an empty `deviceId` (there is no key to scramble with) and std::runtime_error when a
    // stream fails.
    static void EncryptDecrypt(std::istream& input, std::ostream& output,
                               std::string_view deviceId);

private:
    static std::vector<std::uint8_t> getKey(std::string_view deviceId);
};

}  // namespace mm::game
