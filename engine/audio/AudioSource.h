#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioVoice.h"
#include "engine/scene/Component.h"

namespace mm {

// A sound on a scene object. It plays through the engine's AudioSystem (or, in an engine
// without one, a silent backend that still keeps the timing). Disabling it stops it.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Plays each time the source becomes enabled and active: when its scene is loaded.
    bool PlayOnLoad() const { return _playOnLoad; }
    void SetPlayOnLoad(bool playOnLoad) { _playOnLoad = playOnLoad; }
    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Playback speed: 0.5 plays an octave lower and twice as long. Negative values count as 0.
    void SetPitch(float pitch);

    // From the start. On a source that is not active and enabled it logs a warning and plays
    // nothing; without a clip it does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IAudioVoice& Voice() const;

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    bool _playOnLoad = true;
    float _volume = 1;
    float _pitch = 1;
    mutable std::unique_ptr<IAudioVoice> _voice;  // made on first use, from the current engine
};

}  // namespace mm
