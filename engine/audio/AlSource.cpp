/*
 * Takes one source from the device and gives it back at destruction; an id of 0 means there is
 * nothing to release.
 */
#include "engine/audio/AlSource.h"

#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Log.h"

namespace mm {

AlSource::AlSource(std::shared_ptr<OpenAlDevice> device) : _device(std::move(device)) {
    _device->Use();
    // Clears any earlier error, so the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(1, &_id);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("OpenAL: no source left on the device; this sound stays silent");
        _id = 0;
        return;
    }
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(_id, AL_POSITION, 0, 0, 0);
}

AlSource::~AlSource() {
    if (_id != 0) {
        _device->Use();
        alSourceStop(_id);
        // Detaches the buffer, so the source no longer counts as using it.
        alSourcei(_id, AL_BUFFER, 0);
        alDeleteSources(1, &_id);
    }
}

}  // namespace mm
