/*
 * Runs the game's sounds through one track per audio source and fades the music. Awake makes the
 * tracks and restores the stored volume, then Start fades the music in. A fade is a frame task
 * that shares a flag with the MusicFade handed to the caller. Tracks read the global pitch from
 * this object, so a change has to be pushed to each of them.
 */
#include "game/audio/AudioController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/platform/PlatformServices.h"

namespace mm::game {

namespace {

// Marks the fade ended when its task ends, also when the task is stopped on the way.
class EndMark {
public:
    explicit EndMark(std::shared_ptr<bool> ended) : _ended(std::move(ended)) {}
    EndMark(const EndMark&) = delete;
    EndMark& operator=(const EndMark&) = delete;
    // As a local of the coroutine, the mark is destroyed on a normal end, on an exception and when
    // the suspended task is destroyed, so a waiter is released in each case.
    ~EndMark() { *_ended = true; }

private:
    std::shared_ptr<bool> _ended;
};

}  // namespace

float AudioController::Volume() const {
    return AudioListener::Volume();
}

void AudioController::SetVolume(float volume) {
    AudioListener::SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void AudioController::SaveVolume() {
    IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
    settings.SetFloat(VolumeKey, AudioListener::Volume());
    settings.Save();
}

void AudioController::SetPitch(float pitch) {
    // Must be set before the loop, since each track reads it back through Pitch(). At a global
    // 0.5, a track with its own pitch of 1.2 sounds at 0.6.
    _pitch = pitch;
    for (auto& [name, track] : _audioSources) {
        track->SetPitch();
    }
}

MusicFade AudioController::MusicFadeIn() {
    return StartMusicFade(0, 1, MusicFadeInSeconds);
}

MusicFade AudioController::MusicFadeOut() {
    return StartMusicFade(1, 0, MusicFadeOutSeconds);
}

void AudioController::Awake() {
    SceneSingleton<AudioController>::Awake();
    // A controller that is not the single instance, or is disabled, makes no tracks; its track
    // pointers stay null and Start then begins no fade.
    if (&Instance() != this || !Enabled()) {
        return;
    }
    MakeTracks();
    // Without a stored value the volume is 1; a stored one outside 0..1 is clamped by SetVolume.
    SetVolume(PlatformServices::Instance().StoredSettings().GetFloat(VolumeKey, 1.0f));
}

void AudioController::Start() {
    if (_funkyKitchen != nullptr) {
        // Dropping the returned MusicFade does not stop the fade, as it holds only the flag.
        MusicFadeIn();
    }
}

// Throws std::runtime_error when a source has no clip, two sources play clips of one name or
// one of the five is missing; the five tracks are then missing.
void AudioController::MakeTracks() {
    for (AudioSource* source : GetSceneObject().GetComponents<AudioSource>()) {
        if (!source->Clip()) {
            throw std::runtime_error("AudioController: an audio source on " +
                                     GetSceneObject().Name() + " has no clip");
        }
        const std::string& name = source->Clip()->Name();
        // An existing entry is left as it is, so `added` is false for the second source with the
        // same clip name.
        auto [slot, added] = _audioSources.try_emplace(name);
        if (!added) {
            _audioSources.clear();
            throw std::runtime_error("AudioController: two audio sources play a clip named '" +
                                     name + "'");
        }
        slot->second = std::make_unique<AudioTrack>(*source, *this);
    }
    // All five are looked up before a member is set: if one Find throws, all the members stay null
    // instead of only some.
    AudioTrack* tracks[] = {Find("whoop"), Find("crowd"), Find("slam"), Find("birds"),
                            Find("FunkyKitchen")};
    _whoop = tracks[0];
    _crowd = tracks[1];
    _slam = tracks[2];
    _birds = tracks[3];
    _funkyKitchen = tracks[4];
}

AudioTrack* AudioController::Find(const std::string& clipName) const {
    auto found = _audioSources.find(clipName);
    if (found == _audioSources.end()) {
        throw std::runtime_error("AudioController: no audio source plays the clip '" + clipName +
                                 "'");
    }
    return found->second.get();
}

AudioTrack& AudioController::Track(AudioTrack* track, const char* name) {
    if (track == nullptr) {
        throw std::logic_error(std::string("AudioController: no track '") + name +
                               "'; the controller's set-up failed");
    }
    return *track;
}

MusicFade AudioController::StartMusicFade(float from, float to, float duration) {
    // Owned by both the task's mark and the returned handle, so either may outlive the other.
    auto ended = std::make_shared<bool>(false);
    if (!StartFrameTask(FadeMusic(Ref<AudioController>(this), from, to, duration, ended))) {
        *ended = true;  // refused on an inactive controller: nothing to wait for
    }
    return MusicFade(std::move(ended));
}

// Parameters are taken by value so that the coroutine keeps its own copies while it is suspended.
FrameTask AudioController::FadeMusic(Ref<AudioController> controller, float from, float to,
                                     float duration, std::shared_ptr<bool> ended) {
    EndMark mark(std::move(ended));
    // A duration of 0 applies the starting volume at once, so the fade begins at `from` whatever
    // the volume was before.
    co_await controller->FunkyKitchen().SetVolume(from, 0);
    co_await controller->FunkyKitchen().SetVolume(to, duration);
}

}  // namespace mm::game
