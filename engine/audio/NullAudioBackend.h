#pragma once

#include <functional>
#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/loop/PausableClock.h"

namespace mm {

// Plays nothing but keeps every voice's state and timing on a real-time clock, so headless runs
// and tests see the same IsPlaying and Time as a device would give.
class NullAudioBackend final : public IAudioBackend {
public:
    // `realTime` defaults to the frame loop's real time.
    explicit NullAudioBackend(std::function<double()> realTime = {});

    std::unique_ptr<IAudioVoice> CreateVoice() override;
    void SetListenerGain(float gain) override { _gain = gain; }
    float ListenerGain() const { return _gain; }
    void SetPaused(bool paused) override { _clock->SetPaused(paused); }
    void Update(double) override {}
    std::string Description() const override { return "null (silent)"; }

private:
    std::shared_ptr<PausableClock> _clock;
    float _gain = 1;
};

}  // namespace mm
