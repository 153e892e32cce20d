/*
 * Makes silent voices that share one pausable clock, so pausing the backend halts them all, and
 * the clock lives on while a voice still holds it.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/NullAudioVoice.h"
#include "engine/loop/Time.h"

namespace mm {

NullAudioBackend::NullAudioBackend(std::function<double()> realTime)
    : _clock(std::make_shared<PausableClock>(
          realTime ? std::move(realTime) : [] { return Time::RealtimeSinceStartupAsDouble(); })) {}

std::unique_ptr<IAudioVoice> NullAudioBackend::CreateVoice() {
    return std::make_unique<NullAudioVoice>(_clock);
}

}  // namespace mm
