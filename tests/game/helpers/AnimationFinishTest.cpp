/*
 * Checks a helper that runs an action once a named clip has finished on an object's animator. A
 * small controller read from JSON plays one clip and blends into a looping idle clip. The tests
 * step the engine in frames of 0.02 s and compare the moment of the action with what the animator
 * itself reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/loop/HeadlessRunner.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {
namespace {

// "In" plays its 0.1 s clip once, then blends into "Idle" over 0.06 s.
constexpr const char* PopUpJson = R"({
  "clips": {"InClip": {"length": 0.1}, "IdleClip": {"length": 1}},
  "layers": [{"name": "Base Layer", "states": [
    {"name": "In", "clip": "InClip", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.6}]},
    {"name": "Idle", "clip": "IdleClip", "loop": true}]}]
})";

class Host : public Component {};

class AnimationFinishTest : public ::testing::Test {
protected:
    AnimationFinishTest() {
        animator.SetController(AnimatorControllerReader::Read(nlohmann::json::parse(PopUpJson),
                                                              "PopUp.json", "PopUp"));
    }

    // The empty check has to come first, since front() on an empty list is undefined.
    bool InClipPlays() const {
        const auto clips = animator.GetCurrentAnimatorClipInfo(0);
        return !clips.empty() && clips.front().Clip->Name() == "InClip";
    }

    // The runner is declared first because the animation system and the object below are added to
    // its engine.
    HeadlessRunner runner{0.02};
    AnimationSystem& system = runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>());
    SceneObject& popUp = SceneObject::Create("PopUp");
    Animator& animator = popUp.AddComponent<Animator>();
    Host& host = popUp.AddComponent<Host>();
};

TEST_F(AnimationFinishTest, WaitsWhileTheClipPlaysAndThroughTheTransition) {
    bool done = false;
    ComponentHelper::ExecuteOnAnimationFinish(host, 0, "InClip", [&done] { done = true; });
    int transitionFrames = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        runner.Step();
        const bool transition = animator.IsInTransition(0);
        transitionFrames += transition ? 1 : 0;
        // The action must have run exactly when, from the second frame on, the clip and the blend
        // are both over. A call during the blend fails here, and so does one that comes a frame
        // late.
        EXPECT_EQ(done, frame >= 2 && !transition && !InClipPlays()) << "frame " << frame;
    }
    // The blend of 0.06 s spans about three frames; seeing at least two proves that the loop
    // really passed through it.
    EXPECT_GE(transitionFrames, 2);
    EXPECT_TRUE(done);
}

TEST_F(AnimationFinishTest, AClipThatIsNotPlayingEndsAfterTwoEndsOfFrame) {
    int frames = 0;
    bool done = false;
    ComponentHelper::ExecuteOnAnimationFinish(host, 0, "Other", [&done] { done = true; });
    // The limit of 10 turns an action that never runs into a failed test instead of an endless
    // loop.
    while (!done && frames < 10) {
        runner.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 2);
}

TEST_F(AnimationFinishTest, WithoutAnAnimatorItFailsNamingTheObject) {
    auto& plain = SceneObject::Create("Plain").AddComponent<Host>();
    try {
        ComponentHelper::ExecuteOnAnimationFinish(plain, 0, "InClip", nullptr);
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without an exception.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Plain has no animator component");
    }
}

}  // namespace
}  // namespace mm::game
