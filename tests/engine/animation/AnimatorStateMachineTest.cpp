/*
 * Exercises the animator's state machine on one controller: transitions with triggers and exit
 * times, Play and CrossFade, blend trees, Rebind and speed. Tests set parameters or request a
 * state, then call Update with chosen times. Such requests wait for the next Update, so an
 * Update(0) often follows just to apply them. Results are read back through the state info of
 * layer 0 and through the pose, where Panel's alpha and the local position reveal which clips play
 * and with what weight.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/StringToHash.h"
#include "engine/loop/Time.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Idle (1 s, looping) goes to Act on the trigger "Go" once past half its loop; Act (0.5 s)
// returns at its end. A (1 s) and B (2 s) drive the panel's alpha to 0 and 1.
constexpr const char* MachineJson = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Hurt", "type": "trigger"},
                 {"name": "Speed", "type": "float", "default": 0}],
  "clips": {
    "Loop": {"length": 1, "curves": [
      {"type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]},
    "Short": {"length": 0.5},
    "A": {"length": 1, "curves": [{"type": "Panel", "property": "alpha", "keys": [[0, 0]]}]},
    "B": {"length": 2, "curves": [{"type": "Panel", "property": "alpha", "keys": [[0, 1]]}]},
    "Walk": {"length": 1, "curves": [
      {"type": "Transform", "property": "localPosition.y", "keys": [[0, 0]]}]},
    "Run": {"length": 0.5, "curves": [
      {"type": "Transform", "property": "localPosition.y", "keys": [[0, 2]]}]}
  },
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "Loop", "loop": true, "transitions": [
        {"to": "Act", "conditions": [{"parameter": "Go"}], "exitTime": 0.5}]},
      {"name": "Act", "clip": "Short", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Once", "clip": "Loop"},
      {"name": "A", "clip": "A", "loop": true},
      {"name": "B", "clip": "B", "loop": true},
      {"name": "Hit", "clip": "Short"},
      {"name": "Move", "loop": true, "blendTree": {"parameter": "Speed", "motions": [
        {"clip": "Walk", "threshold": 0}, {"clip": "Run", "threshold": 2}]}}
    ],
    "anyState": [{"to": "Hit", "conditions": [{"parameter": "Hurt"}]}]
  }]
})";

class AnimatorStateMachineTest : public AnimationTest {
protected:
    // Clips "A" and "B" animate a Panel, which MakeAnimator does not add. Its alpha starts at 1,
    // the value Rebind has to bring back.
    AnimatorStateMachineTest() { animator.GetSceneObject().AddComponent<Panel>(); }

    bool InState(const char* name) const {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(name);
    }
    float Time() const { return animator.GetCurrentAnimatorStateInfo(0).NormalizedTime; }
    float Alpha() const { return animator.GetComponent<Panel>()->Alpha(); }

    Animator& animator = MakeAnimator(MachineJson);
};

TEST_F(AnimatorStateMachineTest, ExitTimeIsMetOncePerLoopAndATriggerWaitsUntilConsumed) {
    animator.SetTrigger("Go");
    animator.Update(0.3f);
    EXPECT_TRUE(InState("Idle")) << "the exit time 0.5 has not passed";
    animator.Update(0.3f);
    EXPECT_TRUE(InState("Act"));
    // Idle went 0.1 s past its exit time, but that remainder is not carried into Act, which starts
    // at 0.
    EXPECT_FLOAT_EQ(Time(), 0);
    // 0.5 s is the whole length of Act's clip, hence normalized time 1. Its transition has no
    // condition and needs only the exit time.
    animator.Update(0.5f);
    EXPECT_TRUE(InState("Idle")) << "Act leaves at its exit time 1";

    // Idle has restarted at 0 and now passes 0.5 again, this time without a trigger.
    animator.Update(0.6f);
    EXPECT_TRUE(InState("Idle")) << "the trigger was consumed by the first transition";

    animator.SetTrigger("Go");  // after this loop's exit time: waits for the next loop's
    // Moves from 0.6 to 1.1. The next exit point is 1.5, which the following update crosses on its
    // way to 1.6.
    animator.Update(0.5f);
    EXPECT_TRUE(InState("Idle"));
    animator.Update(0.5f);
    EXPECT_TRUE(InState("Act"));
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionFiresOnItsTriggerButNotIntoItself) {
    animator.SetTrigger("Hurt");
    animator.Update(0.1f);
    EXPECT_TRUE(InState("Hit"));
    // Set while Hit is already playing, so the any-state transition leads to the current state and
    // must be ignored.
    animator.SetTrigger("Hurt");
    animator.Update(0.1f);
    EXPECT_TRUE(InState("Hit"));
    // Only the second 0.1 s counts, as Hit was entered at 0 in the first update: 0.1 of its 0.5 s
    // is 0.2.
    EXPECT_NEAR(Time(), 0.2f, 1e-5f) << "a transition into the current state would restart it";
}

TEST_F(AnimatorStateMachineTest, PlayTakesEffectAtTheNextUpdate) {
    // Accepts the path with the layer's name; other tests use the short name alone.
    animator.Play("Base Layer.A");
    EXPECT_TRUE(InState("Idle"));
    animator.Update(0);
    EXPECT_TRUE(InState("A"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).FullPathHash, StringToHash("Base Layer.A"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).ShortNameHash, StringToHash("A"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(AnimatorStateMachineTest, CrossFadeBlendsOverTheSourceLengthAndReportsTheNextState) {
    animator.Play("A");
    animator.Update(0);
    animator.CrossFade("B", 0.25f);  // 0.25 of A's 1 s
    EXPECT_FALSE(animator.IsInTransition(0));

    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(InState("A"));
    const AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("B"));
    EXPECT_NEAR(next.NormalizedTime, 0.05f, 1e-5f) << "0.1 s of B's 2 s";
    // The fade lasts 0.25 s, so after 0.1 s B weighs 0.4. A contributes 0 and B contributes 1,
    // which makes alpha equal to B's weight.
    EXPECT_NEAR(Alpha(), 0.4f, 1e-5f);

    animator.Update(0.1f);
    EXPECT_NEAR(Alpha(), 0.8f, 1e-5f);
    // The total of 0.26 s exceeds the fade of 0.25 s, so B becomes the current state. It keeps the
    // time it gathered during the fade: 0.26 of 2 s is 0.13.
    animator.Update(0.06f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(InState("B"));
    EXPECT_NEAR(Time(), 0.13f, 1e-5f);
    // A hash of 0 means that there is no next state.
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).FullPathHash, 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(AnimatorStateMachineTest, CrossFadeStartsTheDestinationAtTheOffset) {
    animator.CrossFade("B", 0.5f, 0, 0.8f);
    animator.Update(0);
    EXPECT_FLOAT_EQ(animator.GetNextAnimatorStateInfo(0).NormalizedTime, 0.8f);
}

TEST_F(AnimatorStateMachineTest, NormalizedTimeGrowsPastOneWhileThePoseWrapsOrHolds) {
    Transform& transform = animator.GetTransform();
    animator.Update(1.25f);
    EXPECT_NEAR(Time(), 1.25f, 1e-5f);
    // "Loop" moves x from 0 to 1 over its 1 s, so x shows the position within the clip directly.
    EXPECT_NEAR(transform.LocalPosition().x, 0.25f, 1e-5f) << "a looping state wraps its pose";

    // The explicit 0 matters: without a time, Play would carry on from the 1.25 reached by Idle.
    animator.Play("Once", 0, 0);
    animator.Update(1.5f);
    EXPECT_NEAR(Time(), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1) << "a state that does not loop holds its end";
}

TEST_F(AnimatorStateMachineTest, PlayWithoutATimeKeepsTheTimeOfTheCurrentState) {
    animator.Update(0.4f);
    animator.Play("Idle");
    // Play without a time on the state already playing does not restart it.
    animator.Update(0);
    EXPECT_NEAR(Time(), 0.4f, 1e-5f);
    animator.Play("Idle", 0, 0.9f);
    animator.Update(0);
    EXPECT_NEAR(Time(), 0.9f, 1e-5f);
}

TEST_F(AnimatorStateMachineTest, BlendTreeWeighsItsClipsByTheParameter) {
    animator.SetFloat("Speed", 1.5f);
    animator.Play("Move");
    animator.Update(0);
    std::vector<std::pair<std::string, float>> clips;
    for (const auto& info : animator.GetCurrentAnimatorClipInfo(0)) {
        clips.emplace_back(info.Clip->Name(), info.Weight);
    }
    // A speed of 1.5 lies three quarters of the way from Walk's threshold 0 to Run's 2, hence the
    // weights 0.25 and 0.75.
    EXPECT_THAT(clips, ElementsAre(Pair("Walk", 0.25f), Pair("Run", 0.75f)));
    // The length is blended like the pose: 0.25 × 1 s + 0.75 × 0.5 s = 0.625 s. In the same way y
    // is 0.25 × 0 + 0.75 × 2 = 1.5.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).Length, 0.625f);
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().y, 1.5f);
}

TEST_F(AnimatorStateMachineTest, RebindRestoresDefaultsStatesAndParameters) {
    animator.SetFloat("Speed", 3);
    animator.Play("A");
    animator.Update(0.5f);
    ASSERT_FLOAT_EQ(Alpha(), 0);

    animator.Rebind();
    // No Update follows Rebind, so the defaults must be written back at once.
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 0);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(Time(), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
}

TEST_F(AnimatorStateMachineTest, UnknownNamesAreLoggedAndChangeNothing) {
    animator.Play("Missing");
    animator.SetBool("Go", true);  // a trigger, not a bool
    animator.SetFloat("Nothing", 1);
    animator.Update(0.1f);
    EXPECT_TRUE(InState("Idle"));
    // One warning for each of the three calls above.
    EXPECT_EQ(warnings.size(), 3u);
    // The controller has a single layer, so index 1 is out of range; unlike an unknown name, this
    // throws.
    EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(1), std::out_of_range);
}

TEST_F(AnimatorStateMachineTest, SpeedScalesTimeAndZeroFreezesAPose) {
    animator.SetSpeed(0.5f);
    // At half speed 0.4 s counts as 0.2 s.
    animator.Update(0.4f);
    EXPECT_NEAR(Time(), 0.2f, 1e-5f);
    animator.SetSpeed(0);
    animator.Play("Idle", 0, 0.75f);
    // A speed of 0 stops time but not Play, so the requested pose at 0.75 is still applied; the
    // full second that follows leaves it alone.
    animator.Update(0);
    animator.Update(1);
    EXPECT_NEAR(animator.GetTransform().LocalPosition().x, 0.75f, 1e-5f);
}

TEST(StringToHashTest, IsTheCrc32OfTheText) {
    // The CRC-32 of empty text is 0, the same value that state info gives when there is no next
    // state.
    EXPECT_EQ(StringToHash(""), 0);
    // 0xCBF43926 is the well-known CRC-32 check value for these nine digits. It does not fit a
    // positive int, so the cast gives the negative number that the signed hash holds.
    EXPECT_EQ(StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash("Base Layer.JumpStart"), StringToHash("Base Layer.JumpStart"));
    EXPECT_NE(StringToHash("Base Layer.JumpStart"), StringToHash("Base Layer.JumpEnd"));
}

}  // namespace
}  // namespace mm::test
