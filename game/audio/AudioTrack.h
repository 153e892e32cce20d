#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/audio/IMediator.h"

namespace mm::game {

// One sound of the game: its own pitch on top of the mediator's global pitch, and volumes as
// fractions of the volume its source had when the track was made.
class AudioTrack {
public:
    // The source's current pitch becomes the track's pitch.
    AudioTrack(AudioSource& source, const IMediator& mediator);

    float Pitch() const { return _pitch; }
    // The source then sounds at the mediator's pitch × `pitch`.
    void SetPitch(float pitch);
    // Re-applies the track's pitch after the mediator's changed.
    void SetPitch() { SetPitch(_pitch); }

    void Play();
    void Stop();
    bool IsPlaying() const;

    // `targetVolume` (clamped to 0..1) of the track's full volume: at once when `duration` is
    // 0, else a real-time fade (ComponentHelper::SetVolume). Empty once the source is gone.
    FrameTask SetVolume(float targetVolume, float duration);

    float MaxVolume() const { return _maxVolume; }
    AudioSource* Source() const { return _audio.Get(); }

private:
    float _maxVolume;
    Ref<AudioSource> _audio;
    const IMediator& _mediator;
    float _pitch = 1;
};

}  // namespace mm::game
