/*
 * Turns the bytes of a WAV file into 16-bit samples. The parser walks the chunk list and keeps the
 * first format chunk and the first data chunk, whatever their order. It then reads the format and
 * only afterwards decodes the data, because Decode needs the bit width that ReadFormat stores in
 * _bits. Chunks are views into the caller's bytes, so no sample data is copied before Decode.
 * Faults leave through Fail, which throws.
 */
#include "engine/audio/WavReader.h"

#include <optional>
#include <string_view>

#include "engine/assets/LoadError.h"

namespace mm {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct Chunk {
    std::string_view Id;
    std::span<const std::byte> Body;
};

// Reads size bytes (at most 4) as a little-endian number, starting from the last one: 44 AC gives
// 0xAC44, which is 44100. The caller must have checked that they lie inside bytes.
std::uint32_t ReadLe(std::span<const std::byte> bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | std::to_integer<std::uint32_t>(bytes[offset + i]);
    }
    return value;
}

std::string_view TagAt(std::span<const std::byte> bytes, std::size_t offset) {
    return {reinterpret_cast<const char*>(bytes.data() + offset), 4};
}

class Parser {
public:
    Parser(const std::string& source, std::span<const std::byte> bytes)
        : _source(source), _bytes(bytes) {}

    WavReader::Result Parse() {
        if (_bytes.size() < 12 || TagAt(_bytes, 0) != "RIFF" || TagAt(_bytes, 8) != "WAVE") {
            Fail("not a RIFF/WAVE file");
        }
        std::optional<Chunk> format;
        std::optional<Chunk> data;
        for (std::size_t offset = 12; offset + 8 <= _bytes.size();) {
            const Chunk chunk = ChunkAt(offset);
            // The id is four characters, so "fmt " needs its trailing space. Unknown chunks and
            // repeats are stepped over.
            if (chunk.Id == "fmt " && !format) {
                format = chunk;
            } else if (chunk.Id == "data" && !data) {
                data = chunk;
            }
            // Chunks are padded to an even size.
            offset += 8 + chunk.Body.size() + (chunk.Body.size() & 1);
        }
        if (!format) {
            Fail("no \"fmt \" chunk");
        }
        if (!data) {
            Fail("no \"data\" chunk");
        }
        WavReader::Result result = ReadFormat(format->Body);
        result.Samples = Decode(data->Body, result.Channels);
        return result;
    }

private:
    Chunk ChunkAt(std::size_t offset) const {
        const std::size_t size = ReadLe(_bytes, offset + 4, 4);
        // Comparing with the bytes left cannot wrap around, since the loop in Parse guarantees
        // that offset + 8 is within the size.
        if (size > _bytes.size() - offset - 8) {
            Fail("chunk \"" + std::string(TagAt(_bytes, offset)) + "\" runs past the end");
        }
        return {TagAt(_bytes, offset), _bytes.subspan(offset + 8, size)};
    }

    WavReader::Result ReadFormat(std::span<const std::byte> body) {
        if (body.size() < 16) {
            Fail("the \"fmt \" chunk is too short");
        }
        std::uint32_t tag = ReadLe(body, 0, 2);
        // The sub-format tag ends at byte 26. A shorter extensible chunk keeps its own tag and is
        // refused as not PCM below.
        if (tag == kFormatExtensible && body.size() >= 26) {
            tag = ReadLe(body, 24, 2);  // the sub-format GUID starts with the format tag
        }
        const std::uint32_t channels = ReadLe(body, 2, 2);
        const std::uint32_t frequency = ReadLe(body, 4, 4);
        const std::uint32_t blockAlign = ReadLe(body, 12, 2);
        _bits = static_cast<int>(ReadLe(body, 14, 2));
        if (tag != kFormatPcm) {
            Fail("format " + std::to_string(tag) + " is not PCM");
        }
        if (channels != 1 && channels != 2) {
            Fail(std::to_string(channels) + " channels (1 or 2 supported)");
        }
        if (_bits != 8 && _bits != 16) {
            Fail(std::to_string(_bits) + "-bit samples (8 or 16 supported)");
        }
        if (frequency == 0 || frequency > 384000) {
            Fail("sample rate " + std::to_string(frequency) + " Hz is out of range");
        }
        // A frame holds one sample per channel: 16-bit stereo takes 2 * 2 = 4 bytes. Decode relies
        // on this when it reads samples without gaps.
        if (blockAlign != channels * static_cast<std::uint32_t>(_bits / 8)) {
            Fail("block align " + std::to_string(blockAlign) + " does not match the format");
        }
        return {static_cast<int>(channels), static_cast<int>(frequency), {}};
    }

    std::vector<std::int16_t> Decode(std::span<const std::byte> body, int channels) const {
        const std::size_t width = static_cast<std::size_t>(_bits / 8);
        // A trailing partial frame is dropped.
        const std::size_t frames = body.size() / (width * static_cast<std::size_t>(channels));
        std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512. 16-bit samples are already signed, so the cast just reinterprets
            // their bits.
            samples[i] =
                width == 1 ? static_cast<std::int16_t>((std::to_integer<int>(body[i]) - 128) * 256)
                           : static_cast<std::int16_t>(ReadLe(body, i * 2, 2));
        }
        if (samples.empty()) {
            Fail("the \"data\" chunk holds no samples");
        }
        return samples;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw LoadError(_source, "", "", reason);
    }

    const std::string& _source;
    std::span<const std::byte> _bytes;
    int _bits = 0;
};

}  // namespace

WavReader::Result WavReader::Read(const std::string& source, std::span<const std::byte> bytes) {
    return Parser(source, bytes).Parse();
}

}  // namespace mm
