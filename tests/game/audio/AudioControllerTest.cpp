/*
 * Drives the AudioController frame by frame and reads the results from the AudioSource components
 * it controls. MakeController builds a scene object with one source per clip and adds the
 * controller last; the tests then look at volume and pitch on the sources, as that is where the
 * controller's tracks take effect. Fades need runner.Step() to advance, in frames of 0.01 s. The
 * master volume is separate from the volumes of the sources and is kept in the stored settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/platform/PlatformServices.h"
#include "game/audio/AudioController.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 1, 8000, std::vector<std::int16_t>(8000, 1000));
}

class AudioControllerTest : public ::testing::Test {
protected:
    // The members, including the engine, are already built when this body runs. The platform
    // services must be there before a test makes a controller, since its starting volume comes
    // from the stored settings. Console output and services are global, so the destructor puts
    // both back.
    AudioControllerTest() {
        Log::SetConsoleEnabled(false);
        PlatformOptions options;
        options.dataDirectory = directory.Path();
        options.deviceId = "device";
        PlatformServices::Install(PlatformServices::CreateDesktop(options));
    }
    ~AudioControllerTest() override {
        PlatformServices::Uninstall();
        Log::SetConsoleEnabled(true);
    }

    // The controller's object with a source per clip name, each at `volume` and pitch 1 but
    // "whoop" at 1.2; the controller is added last, as a scene lists it after its sources.
    AudioController& MakeController(const std::vector<std::string>& clips, float volume = 0.8f) {
        auto& object = SceneObject::Create("Audio");
        for (const std::string& name : clips) {
            auto& source = object.AddComponent<AudioSource>();
            source.SetClip(Clip(name));
            source.SetVolume(volume);
            source.SetPitch(name == "whoop" ? 1.2f : 1.0f);
            // The pointers keep the order of the clip names, so with the list five, index 0 is
            // "whoop", 2 is "slam", 3 is "birds" and 4 the music. The scene object owns the
            // sources.
            sources.push_back(&source);
        }
        return object.AddComponent<AudioController>();
    }
    // Valid only while sources holds at least five entries.
    AudioSource& Music() { return *sources[4]; }

    test::TemporaryDirectory directory;
    HeadlessRunner runner{0.01};
    std::vector<AudioSource*> sources;
    const std::vector<std::string> five = {"whoop", "crowd", "slam", "birds", "FunkyKitchen"};
};

TEST_F(AudioControllerTest, TracksMultiplyTheGlobalPitch) {
    AudioController& audio = MakeController(five);
    EXPECT_FLOAT_EQ(audio.Whoop().Pitch(), 1.2f);
    audio.SetPitch(0.45f);
    // The source gets the track's pitch times the global one: 1.2 * 0.45 = 0.54 for "whoop" and 1
    // * 0.45 for "birds".
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), 0.54f);
    EXPECT_FLOAT_EQ(sources[3]->Pitch(), 0.45f);
    // Setting a track's pitch replaces its 1.2 and leaves the global 0.45 in force.
    audio.Whoop().SetPitch(1);
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), 0.45f);
    // This is 29 * 0.05 = 1.45. It stays with the track, so it appears unscaled once the global
    // pitch is back at 1.
    audio.Whoop().SetPitch((10 + 19) * 0.05f);
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), 0.45f * 1.45f);
    audio.SetPitch(1);
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), 1.45f);
}

TEST_F(AudioControllerTest, TrackVolumesAreFractionsOfTheSourcesOwn) {
    AudioController& audio = MakeController(five);
    // The fraction is limited to the range 0 to 1 and applied to the source's original 0.8: 1.5
    // gives 0.8, 0.5 gives 0.4 and -1 gives 0. No Step() follows, so with 0 as the second argument
    // the change is complete when StartFrameTask returns.
    audio.StartFrameTask(audio.Slam().SetVolume(1.5f, 0));
    EXPECT_FLOAT_EQ(sources[2]->Volume(), 0.8f);
    audio.StartFrameTask(audio.Slam().SetVolume(0.5f, 0));
    EXPECT_FLOAT_EQ(sources[2]->Volume(), 0.4f);
    audio.StartFrameTask(audio.Slam().SetVolume(-1, 0));
    EXPECT_FLOAT_EQ(sources[2]->Volume(), 0);
}

TEST_F(AudioControllerTest, StartsAtTheStoredVolumeAndFadesTheMusicIn) {
    // Must come before the controller is made, which picks the value up.
    PlatformServices::Instance().StoredSettings().SetFloat("volume", 0);
    AudioController& audio = MakeController(five);
    EXPECT_EQ(audio.Volume(), 0);
    runner.Step();  // Start: the music goes silent at once, then rises
    EXPECT_LT(Music().Volume(), 0.05f);
    // After about one second the fade is still under way; the 3000 further frames, 30 s, let it
    // finish. The stored master volume of 0 does not hold the source down, and the fade does not
    // alter it.
    runner.Step(100);
    const float rising = Music().Volume();
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 0.8f);
    runner.Step(3000);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f);
    EXPECT_EQ(audio.Volume(), 0);
}

TEST_F(AudioControllerTest, FadeOutJumpsToFullThenFadesWhileTheGameIsPaused) {
    AudioController& audio = MakeController(five);
    runner.Step();
    audio.MusicFadeIn();
    const MusicFade out = audio.MusicFadeOut();
    // The first fade step has already happened inside MusicFadeOut: from the full 0.8, one frame
    // of 0.01 s out of 0.5 s leaves 0.8 * 0.98 = 0.784.
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f * (1 - 0.01f / 0.5f));
    // With the game's time stopped, a fade that counted scaled time would never end, and the wait
    // below would run out.
    Time::SetTimeScale(0);
    // 0.5 s of fade time in steps of one 0.01 s frame each 0.05 s: about 2.5 s.
    EXPECT_TRUE(runner.RunUntil([&] { return out.IsDone(); }, 400));
    EXPECT_GE(runner.Clock().Now(), 2.5);
    Time::SetTimeScale(1);
    // The fade-in started before still writes its own steps; the later writer wins.
    runner.Step(2000);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f);
}

TEST_F(AudioControllerTest, SaveVolumeKeepsTheMasterVolume) {
    AudioController& audio = MakeController(five);
    audio.SetVolume(1.7f);
    // Values above 1 are cut to 1.
    EXPECT_EQ(audio.Volume(), 1);
    audio.SetVolume(0);
    audio.SaveVolume();
    // The fallback is 1, so a volume that was never saved cannot pass for the saved 0.
    EXPECT_EQ(PlatformServices::Instance().StoredSettings().GetFloat("volume", 1), 0);
}

TEST_F(AudioControllerTest, AMissingOrDoubledClipLeavesAControllerWithoutTracks) {
    for (const auto& clips : std::vector<std::vector<std::string>>{
             {"whoop", "crowd", "slam", "birds"},
             {"whoop", "crowd", "slam", "birds", "FunkyKitchen", "birds"}}) {
        sources.clear();
        AudioController& audio = MakeController(clips);
        // The first list does contain "birds", but the access still throws: one missing or doubled
        // clip leaves the controller with no tracks at all.
        EXPECT_THROW(audio.Birds(), std::logic_error);
        // The controller's first frame has to get by without tracks as well.
        runner.Step();
        // The old controller must be gone before the next round makes its own, because an existing
        // one stays in charge.
        Object::Destroy(&audio.GetSceneObject());
        runner.Step();
    }
}

TEST_F(AudioControllerTest, ALaterCopyLeavesTheFirstInCharge) {
    AudioController& first = MakeController(five);
    // Lets the list hold the second controller's sources from index 0 on.
    sources.clear();
    AudioController& second = MakeController(five, 0.3f);
    EXPECT_EQ(&AudioController::Instance(), &first);
    EXPECT_THROW(second.Whoop(), std::logic_error);
}

}  // namespace
}  // namespace mm::game
