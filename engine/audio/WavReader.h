#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mm {

// Parses RIFF/WAVE bytes with PCM samples. Outside bytes: every size and offset is checked
// before it is used, and faults throw LoadError naming the source.
class WavReader {
public:
    struct Result {
        int Channels = 0;
        int Frequency = 0;
        std::vector<std::int16_t> Samples;
    };

    static Result Read(const std::string& source, std::span<const std::byte> bytes);
};

}  // namespace mm
