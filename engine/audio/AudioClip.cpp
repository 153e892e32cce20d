/*
 * Turns WAV data into a checked clip. LoadWav reads the file under a size limit and passes the
 * bytes to ReadWav, which decodes them and calls the constructor. The constructor refuses values
 * that would break the frame and length arithmetic of the finished clip.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/assets/LoadError.h"
#include "engine/audio/WavReader.h"
#include "engine/core/RegularFile.h"

namespace mm {

namespace {

// Far beyond any sound of the game (the music is under 2 MiB).
constexpr std::uintmax_t MaxWavBytes = std::uintmax_t{64} << 20;

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency,
                     std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _channels(channels),
      _frequency(frequency),
      _data(std::move(samples)) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    }
    if (frequency <= 0) {
        throw std::invalid_argument("AudioClip: the frequency must be positive");
    }
    // The channel check above keeps this from dividing by 0. With two channels, 6 samples make 3
    // frames, while 5 would leave half a frame and are refused.
    if (_data.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("AudioClip: the samples must hold whole frames");
    }
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = RegularFile::Read(file, MaxWavBytes);
    } catch (const RegularFile::Refused& e) {
        // Refused becomes LoadError, so an unreadable file and a malformed one reach the caller as
        // the same type.
        throw LoadError(file.string(), "", "", e.what());
    }
    return ReadWav(file.string(), std::as_bytes(std::span(bytes)));
}

std::shared_ptr<AudioClip> AudioClip::ReadWav(std::string name, std::span<const std::byte> bytes) {
    WavReader::Result wav = WavReader::Read(name, bytes);
    // The clip is known by its file's stem ("whoop"), the way scenes name it.
    std::string stem = std::filesystem::path(name).stem().string();
    return std::make_shared<AudioClip>(std::move(stem), wav.Channels, wav.Frequency,
                                       std::move(wav.Samples));
}

}  // namespace mm
