/*
 * Builds the complete RIFF file in memory, header first and samples after, then hands it to the
 * stream in a single write.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mm::tools {

namespace {

// Low byte first whatever the host's byte order, as RIFF requires: 0x1234 in two bytes goes out as
// 34 12.
void Put(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

void WavWriter::WriteMono16(const std::filesystem::path& file, int sampleRate,
                            const std::vector<double>& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of fmt chunk, 8 of data header, then
    // the samples.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, 1, 2);  // mono
    Put(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    Put(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (double s : samples) {
        // Clamping before the rounding keeps the value within ±32767, so the 16-bit cast cannot
        // wrap: 1.5 gives 32767.
        const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        Put(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends up here too, because the stream keeps its fail state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace mm::tools
