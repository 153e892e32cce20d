/*
 * Uploads a clip's 16-bit samples into an OpenAL buffer and deletes it on destruction, making the
 * device current before either step.
 */
#include "engine/audio/AlBuffer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Log.h"

namespace mm {

AlBuffer::AlBuffer(std::shared_ptr<OpenAlDevice> device, std::shared_ptr<const AudioClip> clip)
    : _device(std::move(device)), _clip(std::move(clip)) {
    _device->Use();
    // Clears an error left by earlier calls, so the check below answers for this upload alone.
    alGetError();
    alGenBuffers(1, &_id);
    const auto& data = _clip->Data();
    alBufferData(_id, _clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(data[0])), _clip->Frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("OpenAL: the clip \"" + _clip->Name() + "\" could not be uploaded");
        alDeleteBuffers(1, &_id);
        // Zero marks that there is no buffer, which the destructor tests.
        _id = 0;
    }
}

AlBuffer::~AlBuffer() {
    if (_id != 0) {
        _device->Use();
        alDeleteBuffers(1, &_id);
    }
}

}  // namespace mm
