#pragma once

#include "engine/core/Event.h"

namespace mm {

// The master listener: one volume and one pause for every sound of the game, kept here and
// applied by the audio backends.
class AudioListener {
public:
    static float Volume() { return s_volume; }
    // Clamped to 0..1; 0 is silence.
    static void SetVolume(float volume);

    // While paused no source advances; sources that were playing carry on when it ends. The
    // platform layer pauses when the app goes to the background.
    static bool Pause() { return s_pause; }
    static void SetPause(bool pause);

    // Raised after the volume or the pause changed.
    static Event<>& OnChanged() { return s_onChanged; }

    static void ResetForTests();

private:
    static inline float s_volume = 1;
    static inline bool s_pause = false;
    static inline Event<> s_onChanged;
};

}  // namespace mm
