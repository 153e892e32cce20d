#pragma once

namespace mm {

class IAudioBackend;

// The master listener: one volume and one pause for every sound of the game, kept by the running
// engine (a new engine starts at full volume, not paused) and handed to its audio backend at
// once. With no engine running it reads full volume, not paused, and the setters throw
// std::logic_error.
class AudioListener {
public:
    static float Volume();
    // Clamped to 0..1; 0 is silence.
    static void SetVolume(float volume);

    // While paused no source advances; sources that were playing carry on when it ends. The
    // platform layer pauses when the app goes to the background.
    static bool Pause();
    static void SetPause(bool pause);

    // Gives `backend` the listener's gain and pause.
    static void ApplyTo(IAudioBackend& backend);
};

}  // namespace mm
