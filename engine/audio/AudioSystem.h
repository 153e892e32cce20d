#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/ListenerId.h"
#include "engine/loop/EngineSystem.h"

namespace mm {

// The engine's sound: owns the backend, keeps it in step with the AudioListener's volume and
// pause, and lets it advance once a frame.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    // The default device; with none (CI, containers) OpenAL's mixer without output, driven in
    // real time; without OpenAL at all the null backend. The game starts in every case.
    [[nodiscard]] static std::unique_ptr<IAudioBackend> OpenDefaultBackend();

    // The backend of the current engine's AudioSystem, or, where there is none (tests that need
    // no sound), a process-wide null backend.
    static IAudioBackend& CurrentBackend();

    IAudioBackend& Backend() const { return *_backend; }

    void AfterUpdate() override;

private:
    void ApplyListener();

    std::unique_ptr<IAudioBackend> _backend;
    ListenerId _listenerId;
};

}  // namespace mm
