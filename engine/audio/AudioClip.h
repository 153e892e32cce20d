#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mm {

// Decoded sound: 16-bit samples, interleaved when there are two channels. Immutable once made,
// so sources share one clip.
class AudioClip {
public:
    // `samples` holds whole frames of `channels` (1 or 2) samples at `frequency` Hz.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    // Reads a PCM WAV file (8 or 16 bit, mono or stereo, any rate). A missing or malformed file
    // throws LoadError naming the file and the fault.
    [[nodiscard]] static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
    // The same for WAV bytes already in memory; `name` names the clip and the errors.
    [[nodiscard]] static std::shared_ptr<AudioClip> ReadWav(std::string name,
                                                            std::span<const std::byte> bytes);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Frames: samples per channel.
    int Samples() const { return static_cast<int>(_data.size()) / _channels; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(_frequency); }
    const std::vector<std::int16_t>& Data() const { return _data; }

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<std::int16_t> _data;
};

}  // namespace mm
