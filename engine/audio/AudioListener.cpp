#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace mm {

void AudioListener::SetVolume(float volume) {
    s_volume = std::clamp(volume, 0.0f, 1.0f);
    s_onChanged.Invoke();
}

void AudioListener::SetPause(bool pause) {
    s_pause = pause;
    s_onChanged.Invoke();
}

void AudioListener::ResetForTests() {
    s_volume = 1;
    s_pause = false;
    s_onChanged.Invoke();
}

}  // namespace mm
