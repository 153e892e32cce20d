#include <gtest/gtest.h>

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {
namespace {

class Host : public Component {};

FrameTask Watch(FrameTask fade, bool* done) {
    co_await std::move(fade);
    *done = true;
}

// Frames of 0.01 s: a 0.05 s real-time wait spans five of them.
class SetVolumeTest : public ::testing::Test {
protected:
    SetVolumeTest() { source.SetVolume(0.8f); }
    ~SetVolumeTest() override { Time::SetTimeScale(1); }

    void Start(float target, float duration) {
        host.StartFrameTask(Watch(ComponentHelper::SetVolume(source, target, duration), &done));
    }
    // Real seconds until the fade ends, recording the volumes on the way.
    double RunToEnd() {
        const double start = runner.Clock().Now();
        EXPECT_TRUE(runner.RunUntil(
            [&] {
                volumes.push_back(source.Volume());
                return done;
            },
            100000));
        return runner.Clock().Now() - start;
    }

    HeadlessRunner runner{0.01};
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
    AudioSource& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    std::vector<float> volumes;
    bool done = false;
};

TEST_F(SetVolumeTest, EachStepAdvancesOneFrameButWaitsAFiftiethOfASecond) {
    runner.Step();  // a frame time for the first step
    Start(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f - 0.6f * 0.01f / 0.5f);
    // About 50 steps of at least 0.05 s: 0.5 × 0.05 / 0.01 = 2.5 s, not 0.5 s. A real-time wait
    // ends on the first frame past it, so a step may take one frame more.
    const double seconds = RunToEnd();
    EXPECT_GE(seconds, 2.5);
    EXPECT_LE(seconds, 51 * 0.06 + 1e-6);
    EXPECT_EQ(source.Volume(), 0.2f);
    for (std::size_t i = 1; i < volumes.size(); ++i) {
        EXPECT_LE(volumes[i], volumes[i - 1] + 1e-6f) << "step " << i;
    }
}

TEST_F(SetVolumeTest, RunsOnUnscaledTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    runner.Step();
    Start(1.0f, 0.1f);
    const double seconds = RunToEnd();
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 11 * 0.06 + 1e-6);
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(SetVolumeTest, ThatVolumeAlreadyOrNoDurationEndsAtOnce) {
    Start(0.8f, 10.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(source.Volume(), 0.8f);

    done = false;
    Start(0.3f, 0.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(source.Volume(), 0.3f);
}

TEST_F(SetVolumeTest, EndsWhenTheSourceIsDestroyed) {
    runner.Step();
    Start(0.0f, 1.0f);
    Object::Destroy(&source.GetSceneObject());
    runner.Step(20);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace mm::game
