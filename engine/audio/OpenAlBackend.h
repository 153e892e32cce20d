#pragma once

#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/OpenAlDevice.h"

namespace mm {

// Sources on an OpenAL Soft device. A loopback device either mixes on request (Render: tests
// read what reached the mix) or, as the silent stand-in for a missing sound card, mixes and
// discards as much as real time has passed, so positions and ends keep real timing.
class OpenAlBackend final : public IAudioBackend {
public:
    enum class Mixing { OnRender, InRealTime };

    // The default device; null when it does not open.
    [[nodiscard]] static std::unique_ptr<OpenAlBackend> OpenDefault();
    // Null when the library has no loopback device.
    [[nodiscard]] static std::unique_ptr<OpenAlBackend> OpenLoopback(int frequency, Mixing mixing);

    explicit OpenAlBackend(std::shared_ptr<OpenAlDevice> device, Mixing mixing = Mixing::OnRender);

    std::unique_ptr<IAudioVoice> CreateVoice() override;
    void SetListenerGain(float gain) override;
    void SetPaused(bool paused) override;
    void Update(double realTime) override;
    std::string Description() const override { return _device->Name(); }

    // Loopback only: the next `frames` mono samples of the mix.
    [[nodiscard]] std::vector<float> Render(int frames);

private:
    std::shared_ptr<OpenAlDevice> _device;
    Mixing _mixing;
    double _mixedUntil = -1;  // real time up to which the real-time mixer has mixed
    std::vector<float> _scratch;
};

}  // namespace mm
