#pragma once

#include <AL/al.h>

#include <memory>

namespace mm {

class OpenAlDevice;

// An OpenAL source, head-relative at the listener (the game's sounds are not positional).
class AlSource {
public:
    explicit AlSource(std::shared_ptr<OpenAlDevice> device);
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;
    ~AlSource();

    // 0 when the device has no source left (logged); calls on it do nothing.
    ALuint Id() const { return _id; }
    OpenAlDevice& Device() const { return *_device; }

private:
    std::shared_ptr<OpenAlDevice> _device;
    ALuint _id = 0;
};

}  // namespace mm
