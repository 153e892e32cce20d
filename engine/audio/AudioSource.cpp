/*
 * Holds the sound's settings itself and makes a backend voice only when Play or SetTime needs one.
 * Setters store the value and forward it to a voice that exists; Voice hands the stored values to
 * a new one, so earlier settings are not lost. Disabling stops the voice but keeps it, and
 * destroying releases it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace mm {

IAudioVoice& AudioSource::Voice() const {
    if (_voice == nullptr) {
        _voice = AudioSystem::CurrentBackend().CreateVoice();
        _voice->SetClip(_clip);
        _voice->SetLoop(_loop);
        _voice->SetGain(_volume);
        _voice->SetPitch(_pitch);
    }
    return *_voice;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    if (_voice != nullptr) {
        _voice->SetClip(_clip);
    }
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice != nullptr) {
        _voice->SetLoop(loop);
    }
}

void AudioSource::SetVolume(float volume) {
    // The clamped value is stored, so Volume reports what the voice gets: 1.5 becomes 1.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != nullptr) {
        _voice->SetGain(_volume);
    }
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.0f);
    if (_voice != nullptr) {
        _voice->SetPitch(_pitch);
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource::Play: " + ToString() + " is disabled and cannot play",
                     ToString());
        return;
    }
    // Checked before Voice, so playing without a clip takes no voice from the backend.
    if (_clip != nullptr) {
        Voice().Play();
    }
}

void AudioSource::Stop() {
    if (_voice != nullptr) {
        _voice->Stop();
    }
}

bool AudioSource::IsPlaying() const {
    return _voice != nullptr && _voice->IsPlaying();
}

float AudioSource::Time() const {
    return _voice != nullptr ? _voice->Time() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // Makes the voice if there is none, as the position is stored nowhere else. A later Play
    // starts from 0 again.
    Voice().SetTime(seconds);
}

void AudioSource::OnEnable() {
    if (_playOnLoad) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    _voice.reset();
}

}  // namespace mm
