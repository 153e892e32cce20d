/*
 * Binds setting names to the AudioSource setters, offers volume and pitch to animation through
 * getter and setter pairs, and gives the asset store a loader that turns a clip name into a WAV
 * path.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace mm {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource")
        .Setting<std::shared_ptr<AudioClip>>(
            "clip", [](AudioSource& source,
                       std::shared_ptr<AudioClip> clip) { source.SetClip(std::move(clip)); })
        .Setting("loop", &AudioSource::SetLoop)
        .Setting("playOnLoad", &AudioSource::SetPlayOnLoad)
        .Setting("volume", &AudioSource::SetVolume)
        .Setting("pitch", &AudioSource::SetPitch)
        .Animatable<float>("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Animatable<float>("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
}

void RegisterAudioAssets(AssetStore& assets) {
    // The root is asked of the store on each load, so the lambda captures nothing.
    assets.AddLoader<AudioClip>([](const std::string& name, AssetStore& store) {
        return AudioClip::LoadWav(store.Root() / "Audio" / (name + ".wav"));
    });
}

}  // namespace mm
