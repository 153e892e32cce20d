#pragma once

#include <memory>

#include "engine/audio/AlBuffer.h"
#include "engine/audio/AlSource.h"
#include "engine/audio/IAudioVoice.h"

namespace mm {

// A voice on an OpenAL source. Members are declared so that the source is released before
// the buffer it plays, and both before the device.
class OpenAlVoice final : public IAudioVoice {
public:
    explicit OpenAlVoice(std::shared_ptr<OpenAlDevice> device);

    void SetClip(std::shared_ptr<const AudioClip> clip) override;
    void SetLoop(bool loop) override;
    void SetGain(float gain) override;
    void SetPitch(float pitch) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    float Time() const override;
    void SetTime(float seconds) override;

private:
    // The source's id with its device's context current; 0 when there is no source.
    ALuint Source() const;

    std::shared_ptr<OpenAlDevice> _device;
    std::shared_ptr<AlBuffer> _buffer;
    AlSource _source;
};

}  // namespace mm
