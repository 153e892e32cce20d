/*
 * Computes SHA-256 over bytes that may arrive in pieces. Update collects them in a 64-byte buffer
 * and passes each full block to ProcessBlock, which mixes it into _state. Finish sends the padding
 * through the same Update, then writes _state out as the digest. An object serves one message:
 * after Finish, both Update and Finish throw.
 */
#include "engine/platform/Sha256.h"

#include <stdexcept>

namespace mm {

namespace {

// One constant per round, picked by the round index in ProcessBlock, so the order matters as much
// as the values.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> InitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// The count must lie between 1 and 31, since a count of 0 would shift a 32-bit value by 32, which
// is undefined. The calls here use 2 to 25.
constexpr std::uint32_t RotateRight(std::uint32_t value, int count) {
    return (value >> count) | (value << (32 - count));
}

}  // namespace

Sha256::Sha256() : _state(InitialState) {}

void Sha256::Update(std::string_view bytes) {
    if (_finished) {
        throw std::logic_error("Sha256::Update: the hash has been finished; make a new Sha256");
    }
    _totalBytes += bytes.size();
    for (const char byte : bytes) {
        _buffer[_buffered++] = static_cast<std::uint8_t>(byte);
        // A full block is processed at once, so _buffered is below 64 between calls. The rest
        // waits for the next call, which is why "a" then "bc" hashes the same as "abc".
        if (_buffered == _buffer.size()) {
            ProcessBlock(_buffer.data());
            _buffered = 0;
        }
    }
}

Sha256::Digest Sha256::Finish() {
    if (_finished) {
        throw std::logic_error("Sha256::Finish: the hash has been finished already");
    }
    // Taken before the padding is added, because Update counts those bytes in _totalBytes too.
    const std::uint64_t bitLength = _totalBytes * 8;
    std::string padding(1, '\x80');
    // The marker byte and zeros must end at byte 56 of a block, leaving eight bytes for the
    // length. With 3 bytes buffered, afterMarker is 4 and 52 zeros follow: 3 + 1 + 52 + 8 = 64.
    // With 60 buffered, afterMarker is 61, the length no longer fits, and 59 zeros run into a
    // second block: 60 + 1 + 59 + 8 = 128.
    const std::size_t afterMarker = (_buffered + 1) % 64;
    padding.append(afterMarker <= 56 ? 56 - afterMarker : 120 - afterMarker, '\0');
    // The length goes in with its highest byte first. The shift is signed so that the loop can end
    // below zero.
    for (int shift = 56; shift >= 0; shift -= 8) {
        padding.push_back(static_cast<char>((bitLength >> shift) & 0xff));
    }
    Update(padding);
    // Set only now, as Update would have refused the padding otherwise.
    _finished = true;
    Digest digest{};
    for (std::size_t i = 0; i < _state.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            // Highest byte first on every platform: a word 0x6a09e667 gives 6a, 09, e6, 67.
            digest[i * 4 + j] = static_cast<std::uint8_t>(_state[i] >> (24 - 8 * j));
        }
    }
    return digest;
}

Sha256::Digest Sha256::Hash(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.Finish();
}

std::string Sha256::ToHex(const Digest& digest) {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // The high half comes first and zeros are kept, so 0x0f gives "0f" and a digest is always
        // 64 characters.
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0f]);
    }
    return text;
}

// Reads exactly 64 bytes from `block`.
void Sha256::ProcessBlock(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> words{};
    for (std::size_t i = 0; i < 16; ++i) {
        // The casts come before the shifts because a uint8_t would otherwise be promoted to int,
        // where a byte of 0x80 or more shifted by 24 does not fit.
        words[i] = static_cast<std::uint32_t>(block[i * 4]) << 24 |
                   static_cast<std::uint32_t>(block[i * 4 + 1]) << 16 |
                   static_cast<std::uint32_t>(block[i * 4 + 2]) << 8 | block[i * 4 + 3];
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            RotateRight(words[i - 15], 7) ^ RotateRight(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t s1 =
            RotateRight(words[i - 2], 17) ^ RotateRight(words[i - 2], 19) ^ (words[i - 2] >> 10);
        // Each word builds on earlier ones, up to 16 back, so the loop must run upwards. The sums
        // wrap modulo 2^32, as the algorithm requires.
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // The rounds work on a copy because the old state is added to the result at the end.
    std::array<std::uint32_t, 8> v = _state;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 =
            RotateRight(v[4], 6) ^ RotateRight(v[4], 11) ^ RotateRight(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + RoundConstants[i] + words[i];
        const std::uint32_t s0 =
            RotateRight(v[0], 2) ^ RotateRight(v[0], 13) ^ RotateRight(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = s0 + majority;
        // The right side is built completely from the old values before it is assigned, so the
        // shift by one place overwrites nothing still needed.
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (std::size_t i = 0; i < _state.size(); ++i) {
        _state[i] += v[i];
    }
}

}  // namespace mm
