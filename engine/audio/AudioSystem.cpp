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

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend) : _backend(std::move(backend)) {
    if (_backend == nullptr) {
        throw std::invalid_argument("AudioSystem: the backend must not be null");
    }
    _listenerId = AudioListener::OnChanged().AddListener([this] { ApplyListener(); });
    ApplyListener();
}

AudioSystem::~AudioSystem() {
    AudioListener::OnChanged().RemoveListener(_listenerId);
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
    if (Engine::Exists()) {
        if (auto* system = Engine::Current().GetSystem<AudioSystem>()) {
            return system->Backend();
        }
    }
    static AudioSystem s_fallback(std::make_unique<NullAudioBackend>());
    return s_fallback.Backend();
}

void AudioSystem::AfterUpdate() {
    _backend->Update(Time::RealtimeSinceStartupAsDouble());
}

void AudioSystem::ApplyListener() {
    _backend->SetListenerGain(AudioListener::Volume());
    _backend->SetPaused(AudioListener::Pause());
}

}  // namespace mm
