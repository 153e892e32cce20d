/*
 * Keeps volume and pause in the running engine's local state and pushes both to the current
 * backend on each change. ApplyTo also serves a backend that is just taken into use, which then
 * starts with the values set so far.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/loop/Engine.h"

namespace mm {

namespace {

struct ListenerState {
    float Volume = 1;
    bool Pause = false;
};

}  // namespace

float AudioListener::Volume() {
    return Engine::ReadLocal<ListenerState>().Volume;
}

void AudioListener::SetVolume(float volume) {
    Engine::Current().Local<ListenerState>().Volume = std::clamp(volume, 0.0f, 1.0f);
    // The state is written first, because ApplyTo reads it back through Volume and Pause.
    ApplyTo(AudioSystem::CurrentBackend());
}

bool AudioListener::Pause() {
    return Engine::ReadLocal<ListenerState>().Pause;
}

void AudioListener::SetPause(bool pause) {
    Engine::Current().Local<ListenerState>().Pause = pause;
    ApplyTo(AudioSystem::CurrentBackend());
}

void AudioListener::ApplyTo(IAudioBackend& backend) {
    backend.SetListenerGain(Volume());
    backend.SetPaused(Pause());
}

}  // namespace mm
