#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <string>

namespace mm {

class AlBuffer;
class AudioClip;

// An OpenAL device with its one context. Buffers and sources hold it through a shared pointer,
// so it closes only after the last of them is gone.
class OpenAlDevice : public std::enable_shared_from_this<OpenAlDevice> {
public:
    // The system's default output; null when it does not open.
    [[nodiscard]] static std::shared_ptr<OpenAlDevice> OpenDefault();
    // A device that mixes mono float samples into memory at `frequency` Hz, on Render; null
    // when the library has no loopback support.
    [[nodiscard]] static std::shared_ptr<OpenAlDevice> OpenLoopback(int frequency);

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice();

    // Makes this device's context the current one; every AL call goes through it first, so two
    // devices (tests) do not mix their objects up.
    void Use() const;

    bool IsLoopback() const { return _loopback; }
    int Frequency() const { return _frequency; }
    std::string Name() const;

    // Loopback only: mixes the next frames into `out` (silence while paused).
    void Render(std::span<float> out);
    // Stops mixing; sources keep their state and position.
    void SetPaused(bool paused);

    // One buffer per clip, shared by every source that plays it.
    std::shared_ptr<AlBuffer> BufferFor(const std::shared_ptr<const AudioClip>& clip);

private:
    OpenAlDevice(ALCdevice* device, bool loopback, int frequency);
    static std::shared_ptr<OpenAlDevice> WithContext(ALCdevice* device, bool loopback,
                                                     const ALCint* attributes, int frequency);

    ALCdevice* _device;
    ALCcontext* _context = nullptr;
    bool _loopback;
    bool _paused = false;
    int _frequency;
    std::map<const AudioClip*, std::weak_ptr<AlBuffer>> _buffers;
};

}  // namespace mm
