/*
 * Drives one audio source with its own pitch and a volume scale. The source is looked up on each
 * use, so once it is gone playing and stopping do nothing.
 */
#include "game/audio/AudioTrack.h"

#include <algorithm>

#include "game/helpers/ComponentHelper.h"

namespace mm::game {

AudioTrack::AudioTrack(AudioSource& source, const IMediator& mediator)
    : _maxVolume(source.Volume()), _audio(&source), _mediator(mediator) {
    // The mediator is already asked here, so it must be able to give its pitch when the track is
    // made.
    SetPitch(source.Pitch());
}

void AudioTrack::SetPitch(float pitch) {
    const float global = _mediator.Pitch();
    _pitch = pitch;
    if (AudioSource* source = _audio.Get()) {
        source->SetPitch(global * pitch);
    }
}

void AudioTrack::Play() {
    if (AudioSource* source = _audio.Get()) {
        source->Play();
    }
}

void AudioTrack::Stop() {
    if (AudioSource* source = _audio.Get()) {
        source->Stop();
    }
}

bool AudioTrack::IsPlaying() const {
    const AudioSource* source = _audio.Get();
    return source != nullptr && source->IsPlaying();
}

FrameTask AudioTrack::SetVolume(float targetVolume, float duration) {
    AudioSource* source = _audio.Get();
    if (source == nullptr) {
        return {};
    }
    // With a full volume of 0.8, a target of 0.5 gives 0.4, and a target of 3 is clamped and gives
    // 0.8.
    return ComponentHelper::SetVolume(*source, std::clamp(targetVolume, 0.0f, 1.0f) * _maxVolume,
                                      duration);
}

}  // namespace mm::game
