/*
 * Presents a device as an audio backend, passing gain and pause on to it and giving each voice a
 * share in it. In InRealTime mode, Update mixes the frames that real time calls for and discards
 * them. In OnRender mode, Update does nothing and Render returns the mix to its caller.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/OpenAlVoice.h"

namespace mm {

namespace {

// Caps each mixing step, so a long gap between updates does not enlarge the scratch buffer.
constexpr std::size_t kScratchFrames = 4096;

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDefault() {
    auto device = OpenAlDevice::OpenDefault();
    return device != nullptr ? std::make_unique<OpenAlBackend>(std::move(device)) : nullptr;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int frequency, Mixing mixing) {
    auto device = OpenAlDevice::OpenLoopback(frequency);
    return device != nullptr ? std::make_unique<OpenAlBackend>(std::move(device), mixing) : nullptr;
}

OpenAlBackend::OpenAlBackend(std::shared_ptr<OpenAlDevice> device, Mixing mixing)
    : _device(std::move(device)), _mixing(mixing) {}

std::unique_ptr<IAudioVoice> OpenAlBackend::CreateVoice() {
    return std::make_unique<OpenAlVoice>(_device);
}

void OpenAlBackend::SetListenerGain(float gain) {
    _device->Use();
    alListenerf(AL_GAIN, gain);
}

void OpenAlBackend::SetPaused(bool paused) {
    _device->SetPaused(paused);
}

void OpenAlBackend::Update(double realTime) {
    if (_mixing != Mixing::InRealTime) {
        return;
    }
    // The first update only sets the starting point and mixes nothing.
    const double start = _mixedUntil < 0 ? realTime : _mixedUntil;
    auto frames = static_cast<std::size_t>(std::floor((realTime - start) * _device->Frequency()));
    // Advances by whole frames, not to realTime, so the fraction carries over. At 22050 Hz, 0.016
    // s is 352.8 frames: 352 are mixed now and 0.8 counts towards the next update.
    _mixedUntil = start + static_cast<double>(frames) / _device->Frequency();
    _scratch.resize(kScratchFrames);
    while (frames > 0) {
        // 10000 frames go in chunks of 4096, 4096 and 1808.
        const std::size_t chunk = std::min(frames, kScratchFrames);
        _device->Render(std::span(_scratch).first(chunk));
        frames -= chunk;
    }
}

std::vector<float> OpenAlBackend::Render(int frames) {
    // A negative count gives an empty result instead of converting to a huge size.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)));
    _device->Render(samples);
    return samples;
}

}  // namespace mm
