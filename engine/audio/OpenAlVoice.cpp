/*
 * Passes each voice operation to one OpenAL source and reads state and position back from it
 * instead of tracking them. AL calls take their id from Source, which also makes the right context
 * current. Play does nothing until SetClip has attached a usable buffer.
 */
#include "engine/audio/OpenAlVoice.h"

#include <algorithm>

#include "engine/audio/OpenAlDevice.h"

namespace mm {

// _device is declared before _source, so it is copied before the parameter is moved from.
OpenAlVoice::OpenAlVoice(std::shared_ptr<OpenAlDevice> device)
    : _device(device), _source(std::move(device)) {}

ALuint OpenAlVoice::Source() const {
    _device->Use();
    return _source.Id();
}

void OpenAlVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    const ALuint source = Source();
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    alSourceStop(source);
    // Detached before `_buffer` is reassigned, which may drop the last reference; OpenAL does not
    // delete a buffer that a source still uses.
    alSourcei(source, AL_BUFFER, 0);
    _buffer = clip != nullptr ? _device->BufferFor(clip) : nullptr;
    if (_buffer != nullptr) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(_buffer->Id()));
    }
}

void OpenAlVoice::SetLoop(bool loop) {
    alSourcei(Source(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlVoice::SetGain(float gain) {
    alSourcef(Source(), AL_GAIN, gain);
}

void OpenAlVoice::SetPitch(float pitch) {
    // OpenAL refuses negative pitches.
    alSourcef(Source(), AL_PITCH, std::max(pitch, 0.0f));
}

void OpenAlVoice::Play() {
    if (_buffer == nullptr || _buffer->Id() == 0) {
        return;
    }
    const ALuint source = Source();
    // Without this, a paused source would resume where it was instead of starting over.
    alSourceRewind(source);
    alSourcePlay(source);
}

void OpenAlVoice::Stop() {
    alSourceStop(Source());
}

bool OpenAlVoice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(Source(), AL_SOURCE_STATE, &state);
    // A paused source has not reached its end, so it still counts as playing.
    return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenAlVoice::Time() const {
    if (!IsPlaying()) {
        return 0;
    }
    ALfloat seconds = 0;
    alGetSourcef(Source(), AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlVoice::SetTime(float seconds) {
    // OpenAL refuses negative offsets, so -1 becomes 0.
    alSourcef(Source(), AL_SEC_OFFSET, std::max(seconds, 0.0f));
}

}  // namespace mm
