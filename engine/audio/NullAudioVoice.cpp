/*
 * Computes the playback position on demand from an anchor and the clock, with no work per frame.
 * Play, SetTime and SetPitch set a new anchor, and IsPlaying compares the position with the clip's
 * length.
 */
#include "engine/audio/NullAudioVoice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace mm {

NullAudioVoice::NullAudioVoice(std::shared_ptr<const PausableClock> clock)
    : _clock(std::move(clock)) {}

void NullAudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    _playing = false;
}

void NullAudioVoice::SetPitch(float pitch) {
    // Re-anchor so the pitch applies from now on, not retroactively.
    Anchor(Position());
    _pitch = pitch;
}

void NullAudioVoice::Play() {
    if (_clip == nullptr) {
        return;
    }
    Anchor(0);
    _playing = true;
}

bool NullAudioVoice::IsPlaying() const {
    // _playing implies a clip: Play needs one to set the flag, and SetClip clears it.
    return _playing && (_loop || Position() < _clip->Length());
}

float NullAudioVoice::Time() const {
    if (!IsPlaying()) {
        return 0;
    }
    const double position = Position();
    // A looping position keeps growing, so it is wrapped: 7 s into a 3 s clip gives 1.
    return static_cast<float>(_loop ? std::fmod(position, _clip->Length()) : position);
}

void NullAudioVoice::SetTime(float seconds) {
    Anchor(seconds);
}

double NullAudioVoice::Position() const {
    // Anchored at 2 s with pitch 0.5, the position 4 s later is 2 + 4 × 0.5 = 4.
    return _anchorPosition + (_clock->Now() - _anchorTime) * _pitch;
}

void NullAudioVoice::Anchor(double position) {
    _anchorPosition = position;
    _anchorTime = _clock->Now();
}

}  // namespace mm
