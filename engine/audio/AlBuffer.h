#pragma once

#include <AL/al.h>

#include <memory>

namespace mm {

class AudioClip;
class OpenAlDevice;

// An OpenAL buffer holding one clip's samples. It keeps its clip and device alive: the device
// caches buffers by clip address, which must not be reused while the buffer exists.
class AlBuffer {
public:
    AlBuffer(std::shared_ptr<OpenAlDevice> device, std::shared_ptr<const AudioClip> clip);
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ~AlBuffer();

    // 0 when the upload failed (logged).
    ALuint Id() const { return _id; }

private:
    std::shared_ptr<OpenAlDevice> _device;
    std::shared_ptr<const AudioClip> _clip;
    ALuint _id = 0;
};

}  // namespace mm
