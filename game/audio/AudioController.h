#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/audio/AudioTrack.h"
#include "game/audio/IMediator.h"
#include "game/audio/MusicFade.h"
#include "game/helpers/SceneSingleton.h"

namespace mm::game {

// The game's five sounds, made once and kept across scenes: a track for each audio source on
// the controller's object, keyed by its clip's name; the global pitch; the master volume (sound
// on or off) kept in the stored setting "volume"; the music's fades.
class AudioController final : public SceneSingleton<AudioController>, public IMediator {
public:
    static constexpr const char* VolumeKey = "volume";
    static constexpr float MusicFadeInSeconds = 3.0f;
    static constexpr float MusicFadeOutSeconds = 0.5f;

    // The tracks by clip name: "whoop", "crowd", "slam", "birds", "FunkyKitchen". Asking a
    // controller whose set-up failed throws std::logic_error.
    AudioTrack& Whoop() const { return Track(_whoop, "whoop"); }
    AudioTrack& Crowd() const { return Track(_crowd, "crowd"); }
    AudioTrack& Slam() const { return Track(_slam, "slam"); }
    AudioTrack& Birds() const { return Track(_birds, "birds"); }
    AudioTrack& FunkyKitchen() const { return Track(_funkyKitchen, "FunkyKitchen"); }

    // The master listener volume, 0 to 1.
    float Volume() const;
    // Clamped to 0..1; not stored.
    void SetVolume(float volume);
    // Stores the master volume as "volume" and makes it durable.
    void SaveVolume();

    float Pitch() const override { return _pitch; }
    // Every source then sounds at `pitch` × its track's pitch.
    void SetPitch(float pitch);

    // The music to silence at once, then up to its full volume over 3 seconds of fade time;
    // MusicFadeOut the other way over 0.5. Both run on unscaled time, so also while the game
    // is paused, and neither starts or stops the music.
    MusicFade MusicFadeIn();
    MusicFade MusicFadeOut();

protected:
    void Awake() override;
    void Start() override;

private:
    static AudioTrack& Track(AudioTrack* track, const char* name);
    static FrameTask FadeMusic(Ref<AudioController> controller, float from, float to,
                               float duration, std::shared_ptr<bool> ended);

    void MakeTracks();
    AudioTrack* Find(const std::string& clipName) const;
    MusicFade StartMusicFade(float from, float to, float duration);

    std::map<std::string, std::unique_ptr<AudioTrack>, std::less<>> _audioSources;
    AudioTrack* _whoop = nullptr;
    AudioTrack* _crowd = nullptr;
    AudioTrack* _slam = nullptr;
    AudioTrack* _birds = nullptr;
    AudioTrack* _funkyKitchen = nullptr;
    float _pitch = 1;
};

}  // namespace mm::game
