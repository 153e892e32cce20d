#pragma once

#include <filesystem>
#include <vector>

namespace mm::tools {

// Writes mono 16-bit PCM WAV files.
class WavWriter {
public:
    // Samples in [-1, 1]; beyond that they are clipped. Throws std::runtime_error when the file
    // cannot be written.
    static void WriteMono16(const std::filesystem::path& file, int sampleRate,
                            const std::vector<double>& samples);
};

}  // namespace mm::tools
