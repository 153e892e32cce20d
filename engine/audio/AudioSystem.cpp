/*
 * Chooses the backend that plays the game's sound and drives it once a frame. OpenDefaultBackend
 * tries the sound device, then a loopback mixer, then the null backend, so its result is not null.
 * Sources and the listener reach the active backend through CurrentBackend, which falls back to a
 * silent one held by the engine or the process.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace mm {

namespace {

constexpr int kSilentMixerFrequency = 22050;

// Plays the sounds of an engine that has no AudioSystem.
struct FallbackBackend {
    // Takes over the volume and pause that the listener has by the time this backend is made.
    FallbackBackend() { AudioListener::ApplyTo(Backend); }
    NullAudioBackend Backend;
};

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend) : _backend(std::move(backend)) {
    if (_backend == nullptr) {
        throw std::invalid_argument("AudioSystem: the backend must not be null");
    }
    AudioListener::ApplyTo(*_backend);
}

std::unique_ptr<IAudioBackend> AudioSystem::OpenDefaultBackend() {
    std::unique_ptr<IAudioBackend> backend = OpenAlBackend::OpenDefault();
    if (backend == nullptr) {
        Log::Warning("Audio: no sound device opened; playing silently");
        backend =
            OpenAlBackend::OpenLoopback(kSilentMixerFrequency, OpenAlBackend::Mixing::InRealTime);
    }
    if (backend == nullptr) {
        backend = std::make_unique<NullAudioBackend>();
    }
    Log::Info("Audio: " + backend->Description());
    return backend;
}

IAudioBackend& AudioSystem::CurrentBackend() {
    if (auto* system = Engine::FindSystem<AudioSystem>()) {
        return system->Backend();
    }
    if (!Engine::Exists()) {
        // Static, so voices made without an engine share one backend and its clock.
        static NullAudioBackend s_withoutEngine;
        return s_withoutEngine;
    }
    return Engine::Current().Local<FallbackBackend>().Backend;
}

void AudioSystem::AfterUpdate() {
    // The real-time loopback mixer works out from this time how many frames to mix; the null
    // backend ignores it.
    _backend->Update(Time::RealtimeSinceStartupAsDouble());
}

}  // namespace mm
