/*
 * Checks the OpenAL backend by measuring the samples it mixes and by watching when its voices end.
 * The LoopbackTest cases mix on demand: a clip moves on only as far as the test renders, which
 * makes positions and endings exact to the sample count asked for. The last two tests let real
 * time drive the mixing instead, one through an engine's frame loop and one by polling a default
 * backend.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace mm {
namespace {

constexpr int kRate = 22050;

// OpenAL reads its driver list once, at its first call: every test here sets it first.
void UseNullDriver() {
    setenv("ALSOFT_DRIVERS", "null", 1);
}

// Root mean square, which for a sine of peak A is A / sqrt(2): the 0.8 tone gives about 0.566. The
// samples must not be empty, because the sum is divided by their count.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Frequency from upward zero crossings.
float Hertz(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Only the step from below zero to zero or above counts, so a sine adds one crossing per
        // cycle.
        crossings += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    }
    // Half a second at 440 Hz holds about 220 crossings in 11025 samples: 220 * 22050 / 11025 =
    // 440. One crossing more or less shifts the result by 2 Hz, which the tolerance of 5 absorbs.
    return static_cast<float>(crossings) * kRate / static_cast<float>(samples.size());
}

class LoopbackTest : public ::testing::Test {
protected:
    LoopbackTest() {
        UseNullDriver();
        backend = OpenAlBackend::OpenLoopback(kRate, OpenAlBackend::Mixing::OnRender);
    }

    std::unique_ptr<IAudioVoice> ToneVoice(float seconds) {
        auto voice = backend->CreateVoice();
        voice->SetClip(test::Tone(seconds));
        return voice;
    }

    // Checked in each test body, since googletest's fatal assertions cannot be used in a
    // constructor.
    std::unique_ptr<OpenAlBackend> backend;
};

TEST_F(LoopbackTest, PitchAndGainReachTheMix) {
    ASSERT_NE(backend, nullptr);
    auto voice = ToneVoice(2);
    voice->Play();
    (void)backend->Render(kRate / 10);  // past the start-up ramp
    const auto full = backend->Render(kRate / 2);
    EXPECT_NEAR(Hertz(full), 440, 5);
    EXPECT_NEAR(Rms(full), 0.8f / std::sqrt(2.0f), 0.03f);

    // The tenth of a second rendered after each change is thrown away, so that the measured block
    // holds only the new settings.
    voice->SetPitch(0.45f);
    voice->SetGain(0.5f);
    (void)backend->Render(kRate / 10);
    const auto slow = backend->Render(kRate / 2);
    // 440 Hz * 0.45 = 198 Hz.
    EXPECT_NEAR(Hertz(slow), 198, 5);
    EXPECT_NEAR(Rms(slow), 0.4f / std::sqrt(2.0f), 0.03f);

    backend->SetListenerGain(0);
    (void)backend->Render(kRate / 10);
    EXPECT_LT(Rms(backend->Render(kRate / 10)), 1e-4f);
}

TEST_F(LoopbackTest, AVoiceEndsAfterItsLengthDividedByPitchOfMixedTime) {
    ASSERT_NE(backend, nullptr);
    auto voice = ToneVoice(0.5f);
    voice->SetPitch(2);
    voice->Play();
    (void)backend->Render(kRate / 5);  // 0.2 s mixed: 0.4 s of the clip
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Time(), 0.4f, 0.02f);
    (void)backend->Render(kRate / 10);
    // By now 0.3 s are mixed, which at pitch 2 is 0.6 s of a 0.5 s clip.
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(LoopbackTest, APausedDeviceIsSilentAndHoldsPositions) {
    ASSERT_NE(backend, nullptr);
    auto voice = ToneVoice(1);
    voice->Play();
    (void)backend->Render(kRate / 5);
    backend->SetPaused(true);
    // A full second, as long as the clip: had the position moved on, the voice would have ended.
    EXPECT_EQ(Rms(backend->Render(kRate)), 0.0f);
    EXPECT_TRUE(voice->IsPlaying());
    backend->SetPaused(false);
    EXPECT_NEAR(voice->Time(), 0.2f, 0.02f);
    EXPECT_GT(Rms(backend->Render(kRate / 10)), 0.3f);
}

TEST_F(LoopbackTest, VoicesMayOutliveTheirBackend) {
    ASSERT_NE(backend, nullptr);
    auto voice = ToneVoice(1);
    voice->Play();
    backend.reset();
    EXPECT_TRUE(voice->IsPlaying());
    voice.reset();  // closes the device; the sanitizers check the order
}

TEST(RealTimeMixer, TimesSourcesOnTheFrameLoopsRealClock) {
    UseNullDriver();
    HeadlessRunner runner{0.01};
    runner.GetEngine().AddSystem(std::make_unique<AudioSystem>(
        OpenAlBackend::OpenLoopback(kRate, OpenAlBackend::Mixing::InRealTime)));
    SceneObject& object = SceneObject::Create("Speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(test::Tone(0.5f));
    source.Play();
    // 45 steps of 0.01 s stay short of the clip's 0.5 s; the ten after them pass it.
    runner.Step(45);
    EXPECT_TRUE(source.IsPlaying());
    runner.Step(10);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(DefaultBackend, OpensTheNullDriverAndPlaysInRealTime) {
    UseNullDriver();
    Log::SetConsoleEnabled(false);
    auto backend = AudioSystem::OpenDefaultBackend();
    Log::SetConsoleEnabled(true);
    // rfind from position 0 can match only at the start of the text.
    EXPECT_EQ(backend->Description().rfind("OpenAL Soft", 0), 0u) << backend->Description();

    auto voice = backend->CreateVoice();
    voice->SetClip(test::Tone(0.1f));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    // Keeps the test from hanging if the voice does not end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (voice->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(voice->IsPlaying());
}

}  // namespace
}  // namespace mm
