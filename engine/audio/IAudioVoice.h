#pragma once

#include <memory>

namespace mm {

class AudioClip;

// One playing channel of a backend, owned by an AudioSource. A voice keeps what it needs of its
// backend alive, so it may outlive the backend object.
class IAudioVoice {
public:
    virtual ~IAudioVoice() = default;

    // Stops the voice and rewinds it; null clears it.
    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void SetGain(float gain) = 0;
    // Playback speed; the clip lasts its length / pitch.
    virtual void SetPitch(float pitch) = 0;
    // From the start of the clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // True from Play until the clip's end (never for a loop) or Stop; also while the listener
    // is paused.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    // Seconds into the clip; 0 when not playing.
    [[nodiscard]] virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
};

}  // namespace mm
