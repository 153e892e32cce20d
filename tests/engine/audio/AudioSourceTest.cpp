/*
 * Checks when audio sources start, advance and stop, using a backend without sound and a clock
 * that moves 0.01 s per frame. The fixture hands a NullAudioBackend to an AudioSystem and keeps a
 * reference for looking at it, while MakeSource prepares sources that tests play and step through.
 * The last two tests run without an AudioSystem, where a fallback backend keeps the timing and
 * ends with its engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace mm {
namespace {

// Frames of 0.01 s, so clip ends land between frames predictably.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        Log::SetConsoleEnabled(false);
        // Only the pointer moves into the system, not the backend itself, so the `backend`
        // reference bound earlier stays valid while the system lives.
        runner.GetEngine().AddSystem(std::make_unique<AudioSystem>(std::move(nullBackend)));
    }
    ~AudioSourceTest() override { Log::SetConsoleEnabled(true); }

    AudioSource& MakeSource(float seconds, bool playOnLoad = false) {
        SceneObject& object = SceneObject::Create("Speaker");
        // The object is inactive during setup because play on load acts when the source becomes
        // enabled; by then the clip and the flag have to be set.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(test::Tone(seconds));
        source.SetPlayOnLoad(playOnLoad);
        object.SetActive(true);
        return source;
    }

    // Seconds of real time until the source stops, in frame steps; -1 when it plays on.
    double SecondsUntilStopped(const AudioSource& source, double limit = 5) {
        const double start = runner.Clock().Now();
        while (runner.Clock().Now() - start < limit) {
            runner.Step();
            if (!source.IsPlaying()) {
                return runner.Clock().Now() - start;
            }
        }
        return -1;
    }

    HeadlessRunner runner{0.01};
    std::unique_ptr<NullAudioBackend> nullBackend = std::make_unique<NullAudioBackend>();
    // Has to be declared after nullBackend, because it binds to the object that pointer holds
    // before the constructor body moves it away.
    NullAudioBackend& backend = *nullBackend;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthDividedByThePitch) {
    struct Case {
        float Pitch;
        double Seconds;
    };
    // The last pitch gives about 1.11 s, an end that falls between two frames.
    for (const Case& c : {Case{1, 0.5}, Case{2, 0.25}, Case{0.5, 1.0}, Case{0.45, 0.5 / 0.45}}) {
        AudioSource& source = MakeSource(0.5f);
        source.SetPitch(c.Pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(SecondsUntilStopped(source), c.Seconds, 0.011) << "pitch " << c.Pitch;
        // A source that has run out goes back to the start of its clip.
        EXPECT_EQ(source.Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, APitchChangeAppliesFromThenOn) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    runner.Step(50);  // 0.5 s of the clip played
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4);
    source.SetPitch(0.5f);  // the other half now takes 1 s
    EXPECT_NEAR(SecondsUntilStopped(source), 1.0, 0.011);
}

TEST_F(AudioSourceTest, ALoopPlaysOnAndWrapsItsTime) {
    AudioSource& source = MakeSource(0.3f);
    source.SetLoop(true);
    source.Play();
    // Looping means it does not stop within the 2 s limit, so the helper returns -1.
    EXPECT_EQ(SecondsUntilStopped(source, 2), -1);
    // Six loops of 0.3 s take 1.8 s, which leaves 0.2 s into the seventh.
    EXPECT_NEAR(source.Time(), std::fmod(2.0, 0.3), 0.011);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsPositionsAndResumes) {
    AudioSource& source = MakeSource(0.5f);
    source.Play();
    runner.Step(20);
    AudioListener::SetPause(true);
    runner.Step(100);
    // A source held by the listener still counts as playing. Its position stays at the 0.2 s
    // reached in 20 frames, although a full second passes, and 0.3 s remain afterwards.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4);
    AudioListener::SetPause(false);
    EXPECT_NEAR(SecondsUntilStopped(source), 0.3, 0.011);
}

TEST_F(AudioSourceTest, TheListenerVolumeReachesTheBackendClamped) {
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(backend.ListenerGain(), 0.25f);
    AudioListener::SetVolume(3);
    // The clamped value is what the listener stores and what the backend receives.
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    EXPECT_EQ(backend.ListenerGain(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnLoadPlaysAtEachEnableAndDisablingStops) {
    AudioSource& quiet = MakeSource(1.0f, false);
    AudioSource& loud = MakeSource(1.0f, true);
    EXPECT_FALSE(quiet.IsPlaying());
    EXPECT_TRUE(loud.IsPlaying());
    loud.SetEnabled(false);
    EXPECT_FALSE(loud.IsPlaying());
    runner.Step(30);
    // Enabling again plays from the start instead of going on where the source was cut off.
    loud.SetEnabled(true);
    EXPECT_TRUE(loud.IsPlaying());
    EXPECT_EQ(loud.Time(), 0.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlayAndSaysSo) {
    std::vector<std::string> warnings;
    const ListenerId id = Log::OnMessageReceived().AddListener(
        [&](const std::string& message, const std::string&, LogKind kind) {
            if (kind == LogKind::Warning) {
                warnings.push_back(message);
            }
        });
    AudioSource& source = MakeSource(1.0f);
    source.SetEnabled(false);
    source.Play();
    // The listener captures `warnings` by reference, so it has to be removed before that local
    // goes out of scope.
    Log::OnMessageReceived().RemoveListener(id);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("is disabled and cannot play"), std::string::npos);
}

TEST_F(AudioSourceTest, AClipChangeStopsAndVolumeIsClamped) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    source.SetClip(test::Tone(2.0f));
    EXPECT_FALSE(source.IsPlaying());
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1);
    EXPECT_EQ(source.Volume(), 0.0f);
    // A negative pitch is clamped to 0, so clips do not play backwards.
    source.SetPitch(-2);
    EXPECT_EQ(source.Pitch(), 0.0f);
}

// Plays at once: play on load is on by default.
AudioSource& PlayingSource(float seconds) {
    // Kept inactive until the clip is set, for the same reason as in MakeSource.
    SceneObject& object = SceneObject::Create("Speaker");
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(test::Tone(seconds));
    object.SetActive(true);
    return source;
}

TEST(AudioSourceWithoutSystem, KeepsTimingOnTheFallbackBackend) {
    HeadlessRunner runner{0.01};
    AudioSource& source = PlayingSource(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    // The clip lasts 10 frames. The checks are at 9 and 11, so rounding on the tenth frame cannot
    // decide the result.
    runner.Step(9);
    EXPECT_TRUE(source.IsPlaying());
    runner.Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceWithoutSystem, TheListenerAndTheFallbackBackendEndWithTheEngine) {
    {
        // The inner block ends this engine before the checks below; volume and pause are changed
        // here so that a leftover value would show.
        HeadlessRunner runner{0.01};
        AudioListener::SetVolume(0.25f);
        AudioListener::SetPause(true);
        AudioSource& source = PlayingSource(0.5f);
        runner.Step(10);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0.0f) << "the fallback backend pauses with the listener";
    }
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    // Without a running engine the volume reads as its default, but setting the pause is an error.
    EXPECT_THROW(AudioListener::SetPause(true), std::logic_error);
    HeadlessRunner next{0.01};
    // The pause set under the first engine must not carry over, or the source below would stay at
    // 0.
    EXPECT_FALSE(AudioListener::Pause());
    AudioSource& source = PlayingSource(0.5f);
    next.Step(10);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-4) << "the next engine's fallback plays";
}

}  // namespace
}  // namespace mm
