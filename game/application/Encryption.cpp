/*
 * XORs a stream with a repeating key in fixed-size chunks, so memory use does not grow with the
 * input. The same call scrambles and restores, provided the identifier is the same.
 */
#include "game/application/Encryption.h"

#include <array>
#include <stdexcept>

namespace mm::game {

void Encryption::EncryptDecrypt(std::istream& input, std::ostream& output,
                                std::string_view deviceId) {
    if (deviceId.empty()) {
        throw std::invalid_argument(
            "Encryption::EncryptDecrypt: the device identifier must not be empty");
    }
    const std::vector<std::uint8_t> key = getKey(deviceId);
    std::array<char, ChunkSize> chunk{};
    // Kept outside the loop so that chunk borders do not restart the key: with a 3-byte key, the
    // second chunk begins at key byte 32768 mod 3 = 2.
    std::size_t keyPosition = 0;
    while (input) {
        input.read(chunk.data(), chunk.size());
        // The last read usually comes up short and ends the loop, but its bytes still count; after
        // an exact multiple of the chunk size this is 0 and nothing is written.
        const auto count = static_cast<std::size_t>(input.gcount());
        for (std::size_t i = 0; i < count; ++i) {
            chunk[i] = static_cast<char>(static_cast<std::uint8_t>(chunk[i]) ^ key[keyPosition]);
            keyPosition = (keyPosition + 1) % key.size();
        }
        output.write(chunk.data(), static_cast<std::streamsize>(count));
    }
    // Reaching the end of the input also sets its fail bit, so only bad() tells a real read error.
    if (input.bad() || !output) {
        throw std::runtime_error("Encryption::EncryptDecrypt: a stream failed");
    }
}

std::vector<std::uint8_t> Encryption::getKey(std::string_view deviceId) {
    return {deviceId.begin(), deviceId.end()};
}

}  // namespace mm::game
