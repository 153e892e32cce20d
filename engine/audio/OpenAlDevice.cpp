/*
 * Opens an output or loopback device, gives it one context and hands out shared clip buffers. Both
 * open functions end in WithContext, which returns a device only once its context exists. AL calls
 * act on the current context, so Use has to come before them. An output device is paused through
 * an extension, while a paused loopback device stands still because Render writes silence without
 * mixing.
 */
#include "engine/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/AlBuffer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace mm {

OpenAlDevice::OpenAlDevice(ALCdevice* device, bool loopback, int frequency)
    : _device(device), _loopback(loopback), _frequency(frequency) {}

std::shared_ptr<OpenAlDevice> OpenAlDevice::WithContext(ALCdevice* device, bool loopback,
                                                        const ALCint* attributes, int frequency) {
    // Takes ownership before the context is made, so the destructor closes the device if that
    // fails. The constructor is private, which rules out make_shared.
    std::shared_ptr<OpenAlDevice> opened(new OpenAlDevice(device, loopback, frequency));
    opened->_context = alcCreateContext(device, attributes);
    if (opened->_context == nullptr) {
        Log::Warning("OpenAL: the device opened but no context could be made");
        return nullptr;
    }
    opened->Use();
    return opened;
}

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    return WithContext(device, false, nullptr, frequency);
}

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int frequency) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
        return nullptr;
    }
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device == nullptr) {
        return nullptr;
    }
    // Key and value pairs, ended by 0. One float channel makes a frame a single float, so Render
    // can pass the span's size as the frame count.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return WithContext(device, true, attributes, frequency);
}

OpenAlDevice::~OpenAlDevice() {
    if (_context != nullptr) {
        // The context is released if it is current, before it is destroyed; another device's
        // current context is left alone.
        if (alcGetCurrentContext() == _context) {
            alcMakeContextCurrent(nullptr);
        }
        alcDestroyContext(_context);
    }
    // Comes last, because OpenAL refuses to close a device that still has a context.
    alcCloseDevice(_device);
}

void OpenAlDevice::Use() const {
    if (alcGetCurrentContext() != _context) {
        alcMakeContextCurrent(_context);
    }
}

std::string OpenAlDevice::Name() const {
    if (_loopback) {
        return "OpenAL Soft, silent mixer";
    }
    const ALCchar* name = alcGetString(_device, ALC_DEVICE_SPECIFIER);
    return std::string("OpenAL Soft, ") + (name != nullptr ? name : "default device");
}

void OpenAlDevice::Render(std::span<float> out) {
    if (!_loopback) {
        throw std::logic_error("OpenAlDevice::Render: only a loopback device renders to memory");
    }
    if (_paused) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    Use();
    alcRenderSamplesSOFT(_device, out.data(), static_cast<ALCsizei>(out.size()));
}

void OpenAlDevice::SetPaused(bool paused) {
    // Repeats are common: the listener sends its pause state again with every volume change.
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    if (_loopback) {
        return;  // Render stops mixing
    }
    if (alcIsExtensionPresent(_device, "ALC_SOFT_pause_device") == ALC_FALSE) {
        Log::Warning("OpenAL: this device cannot pause; sounds go on in the background");
        return;
    }
    if (paused) {
        alcDevicePauseSOFT(_device);
    } else {
        alcDeviceResumeSOFT(_device);
    }
}

std::shared_ptr<AlBuffer> OpenAlDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // The entry may be new or hold an expired buffer; lock gives null for both.
    std::weak_ptr<AlBuffer>& slot = _buffers[clip.get()];
    std::shared_ptr<AlBuffer> buffer = slot.lock();
    if (buffer == nullptr) {
        // Clears out all dead entries, this one included, so `slot` must not be used from here on
        // and the map is indexed again below.
        std::erase_if(_buffers, [](const auto& entry) { return entry.second.expired(); });
        buffer = std::make_shared<AlBuffer>(shared_from_this(), clip);
        // Stored weakly: a buffer owns its device, so a strong pointer here would form a cycle and
        // neither would be freed.
        _buffers[clip.get()] = buffer;
    }
    return buffer;
}

}  // namespace mm
