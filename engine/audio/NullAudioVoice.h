#pragma once

#include <memory>

#include "engine/audio/IAudioVoice.h"
#include "engine/loop/PausableClock.h"

namespace mm {

// A voice that tracks its playback position on the backend's clock: position = where it was
// anchored + elapsed seconds × pitch.
class NullAudioVoice final : public IAudioVoice {
public:
    explicit NullAudioVoice(std::shared_ptr<const PausableClock> clock);

    void SetClip(std::shared_ptr<const AudioClip> clip) override;
    void SetLoop(bool loop) override { _loop = loop; }
    void SetGain(float gain) override { _gain = gain; }
    void SetPitch(float pitch) override;
    void Play() override;
    void Stop() override { _playing = false; }
    bool IsPlaying() const override;
    float Time() const override;
    void SetTime(float seconds) override;

    float Gain() const { return _gain; }

private:
    double Position() const;
    void Anchor(double position);

    std::shared_ptr<const PausableClock> _clock;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    bool _playing = false;
    float _gain = 1;
    float _pitch = 1;
    double _anchorPosition = 0;
    double _anchorTime = 0;
};

}  // namespace mm
