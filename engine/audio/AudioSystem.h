#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/ListenerId.h"
#include "engine/loop/EngineSystem.h"

namespace mm {

// The engine's sound: owns the backend, which the AudioListener keeps at its volume and pause,
// and lets it advance once a frame.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The default device; with none (CI, containers) OpenAL's mixer without output, driven in
    // real time; without OpenAL at all the null backend. The game starts in every case.
    [[nodiscard]] static std::unique_ptr<IAudioBackend> OpenDefaultBackend();

    // The backend of the running engine's AudioSystem, or, where there is none (tests that need
    // no sound), a null backend of that engine's own (of the process's with no engine running).
    static IAudioBackend& CurrentBackend();

    IAudioBackend& Backend() const { return *_backend; }

    void AfterUpdate() override;

private:
    std::unique_ptr<IAudioBackend> _backend;
};

}  // namespace mm
