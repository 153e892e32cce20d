#pragma once

#include <memory>
#include <string>

#include "engine/audio/IAudioVoice.h"

namespace mm {

// Where sources sound: a device, or nothing at all.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    [[nodiscard]] virtual std::unique_ptr<IAudioVoice> CreateVoice() = 0;
    virtual void SetListenerGain(float gain) = 0;
    virtual void SetPaused(bool paused) = 0;
    // Once a frame, with the loop's real time in seconds.
    virtual void Update(double realTime) = 0;
    // For the log: which device plays.
    [[nodiscard]] virtual std::string Description() const = 0;
};

}  // namespace mm
