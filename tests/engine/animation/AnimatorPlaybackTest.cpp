/*
 * Follows clips from their keys to the component properties, active flags and event receivers they
 * drive. The fixture builds one animated object with a Panel, a Listener and an inactive child
 * "Help"; tests choose a state with Play, advance it with Update and read the results from those
 * components. Most call Update themselves to control the exact time, while the last two let the
 * frame loop do it, to cover the animator's clocks and its enabled flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "AnimationTestSupport.h"
#include "engine/loop/Time.h"

namespace mm::test {
namespace {

using ::testing::ElementsAre;

// "Show" fades the panel in over 0.5 s, turns its colour red, makes it interactable at its
// end and activates the child "Help" half-way; "Tick" (1 s, looping) calls events.
constexpr const char* PlaybackJson = R"({
  "clips": {
    "Hidden": {"length": 0.1, "curves": [
      {"type": "Panel", "property": "alpha", "keys": [[0, 0]]},
      {"type": "Panel", "property": "interactable", "keys": [[0, 0]]}]},
    "Show": {"length": 0.5, "curves": [
      {"type": "Panel", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
      {"type": "Panel", "property": "color.g", "keys": [[0, 0]]},
      {"type": "Panel", "property": "color.b", "keys": [[0, 0]]},
      {"type": "Panel", "property": "interactable", "interpolation": "constant",
       "keys": [[0, 0], [0.5, 1]]},
      {"path": "Help", "type": "SceneObject", "property": "active", "interpolation": "constant",
       "keys": [[0, 0], [0.25, 1]]},
      {"path": "Gone", "type": "Panel", "property": "alpha", "keys": [[0, 0]]}]},
    "Tick": {"length": 1, "events": [
      {"time": 0.5, "function": "Half", "int": 7},
      {"time": 0, "function": "Begin"}]}
  },
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Hidden", "clip": "Hidden", "loop": true},
    {"name": "Show", "clip": "Show"},
    {"name": "Tick", "clip": "Tick", "loop": true}]}]
})";

// Keeps the event calls in the order they arrive, so tests can check order as well as number.
class Listener : public Component {
public:
    void Begin() { Calls.push_back("Begin"); }
    std::vector<std::string> Calls;
};

class AnimatorPlaybackTest : public AnimationTest {
protected:
    AnimatorPlaybackTest() {
        // The animator already exists at this point, because its member initialiser runs before
        // this body. The child and components are therefore added after the controller was set,
        // and the curves still have to find them.
        auto& help = SceneObject::Create("Help", &animator.GetTransform());
        // Starts inactive so that the activation by "Show" is visible, and so that inactive is the
        // default it later returns to.
        help.SetActive(false);
        panel = &animator.GetSceneObject().AddComponent<Panel>();
        listener = &animator.GetSceneObject().AddComponent<Listener>();
        // Registration is static and not tied to the fixture object. As a later registration
        // replaces an earlier one, repeating it here undoes what a previous test put in place of
        // "Begin".
        AnimationEventRegistry::Register<Listener>("Begin", &Listener::Begin);
        AnimationEventRegistry::Register<Listener>(
            "Half", std::function<void(Listener&, const AnimationEvent&)>(
                        [](Listener& l, const AnimationEvent& e) {
                            l.Calls.push_back("Half " + std::to_string(e.IntParameter));
                        }));
    }

    SceneObject& Help() const { return animator.GetTransform().Find("Help")->GetSceneObject(); }

    // The JSON names no default state, so the animator starts in "Hidden", the first one listed.
    Animator& animator = MakeAnimator(PlaybackJson);
    Panel* panel = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorPlaybackTest, ClipsDriveRegisteredPropertiesAndActiveFlags) {
    animator.Play("Show", 0, 0);
    // 0.2 s of the 0.5 s fade gives an alpha of 0.4. The constant curves still hold their first
    // key, as 0.2 lies before both 0.25 and 0.5.
    animator.Update(0.2f);
    EXPECT_NEAR(panel->Alpha(), 0.4f, 1e-5f);
    EXPECT_EQ(panel->Tint(), Color(1, 0, 0, 1)) << "unanimated channels keep their value";
    EXPECT_FALSE(panel->Interactable());
    EXPECT_FALSE(Help().ActiveSelf());

    // Now at 0.3 s, past the key at 0.25 that activates "Help".
    animator.Update(0.1f);
    EXPECT_TRUE(Help().ActiveSelf());
    // At 0.6 s the clip is over; "Show" does not loop, so its last keys stay in force.
    animator.Update(0.3f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_TRUE(panel->Interactable());
    // The curve for the missing child "Gone" is reported once, not again on each of the three
    // updates.
    EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr("Gone Panel.alpha")));
}

TEST_F(AnimatorPlaybackTest, PlayingAtTheEndShowsTheFinalPoseAtOnce) {
    // The last argument is a normalized time, so 1 is the clip's end. Update(0) then applies the
    // pose without moving time on.
    animator.Play("Show", 0, 1);
    animator.Update(0);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_TRUE(panel->Interactable());
    EXPECT_TRUE(Help().ActiveSelf());
}

TEST_F(AnimatorPlaybackTest, PropertiesNoLongerDrivenReturnToTheirDefaults) {
    animator.Play("Show", 0, 1);
    animator.Update(0);
    // "Hidden" has no curves for the colour or for "Help", so those two fall back to the values
    // from before animation, while its own curve sets alpha to 0.
    animator.Play("Hidden");
    animator.Update(0);
    EXPECT_EQ(panel->Tint(), Color::white());
    EXPECT_FALSE(Help().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
}

TEST_F(AnimatorPlaybackTest, BoolPropertiesAreWrittenOnlyWhenTheyChange) {
    // The first update may write, since "Hidden" turns the flag from true to false. The next two
    // take the 0.1 s clip past its loop point, which must not cause a write either.
    animator.Update(0.05f);
    const int writes = panel->InteractableWrites;
    animator.Update(0.05f);
    animator.Update(0.05f);
    EXPECT_EQ(panel->InteractableWrites, writes);
}

TEST_F(AnimatorPlaybackTest, EventsFireOncePerPassIncludingEachLoopAndTheEntryTime) {
    animator.Play("Tick", 0, 0);
    // Covers 0 to 0.6 s, entry time included. Events fire in order of time although the JSON lists
    // "Half" first.
    animator.Update(0.6f);
    EXPECT_THAT(listener->Calls, ElementsAre("Begin", "Half 7"));
    listener->Calls.clear();
    // From 0.6 to 0.9 s no event time is crossed.
    animator.Update(0.3f);
    EXPECT_TRUE(listener->Calls.empty());
    animator.Update(0.7f);  // 0.9 → 1.6
    // "Begin" belongs to the new loop at 1.0 and "Half" to 1.5.
    EXPECT_THAT(listener->Calls, ElementsAre("Begin", "Half 7"));
    listener->Calls.clear();
    animator.Update(2);  // 1.6 → 3.6
    // One update crosses 2.0, 2.5, 3.0 and 3.5, and no pass may be skipped.
    EXPECT_THAT(listener->Calls, ElementsAre("Begin", "Half 7", "Begin", "Half 7"));
}

// Its "Begin" throws.
class Breaking : public Component {};

TEST_F(AnimatorPlaybackTest, AnEventWithoutReceiverIsLoggedAndAThrowingOneDoesNotStopOthers) {
    AnimationEventRegistry::Register<Breaking>(
        "Begin", std::function<void(Breaking&, const AnimationEvent&)>(
                     [](Breaking&, const AnimationEvent&) { throw std::runtime_error("broken"); }));
    animator.GetSceneObject().AddComponent<Breaking>();
    // This object has neither Listener nor Breaking, so its events find no receiver.
    Animator& unheard = MakeAnimator(PlaybackJson, "Unheard");
    animator.Play("Tick", 0, 0);
    unheard.Play("Tick", 0, 0);
    animator.Update(0.6f);
    unheard.Update(0.6f);
    EXPECT_THAT(listener->Calls, ElementsAre("Begin", "Half 7"));
    // A superset is enough because "unheard" has no receiver for "Begin" either, which may add
    // further warnings.
    EXPECT_THAT(warnings, ::testing::IsSupersetOf(
                              {::testing::HasSubstr("broken"), ::testing::HasSubstr("\"Half\"")}));
}

TEST_F(AnimatorPlaybackTest, RegisteringAnOperationAgainReplacesIt) {
    AnimationEventRegistry::Register<Listener>(
        "Begin", std::function<void(Listener&, const AnimationEvent&)>(
                     [](Listener& l, const AnimationEvent&) { l.Calls.push_back("Begin again"); }));
    animator.Play("Tick", 0, 0);
    animator.Update(0.1f);
    // Exactly one call: the operation registered by the fixture must not run beside the new one.
    EXPECT_THAT(listener->Calls, ElementsAre("Begin again"));
}

// Reads the animator's normalized time in each fixed-update hook.
class FixedProbe : public Component {
public:
    Animator* Watched = nullptr;
    std::vector<float> Seen;

protected:
    void FixedUpdate() override {
        Seen.push_back(Watched->GetCurrentAnimatorStateInfo(0).NormalizedTime);
    }
};

TEST_F(AnimatorPlaybackTest, UpdateModesPickTheClock) {
    Animator& scaled = animator;
    Animator& unscaled = MakeAnimator(PlaybackJson, "Interface");
    unscaled.SetUpdateMode(UpdateMode::UnscaledTime);
    Animator& physics = MakeAnimator(PlaybackJson, "Body");
    physics.SetUpdateMode(UpdateMode::AnimatePhysics);
    // The probe watches the physics animator from inside the fixed updates, where its steps can be
    // told apart; after a frame only their sum would show.
    auto& probe = SceneObject::Create("Probe").AddComponent<FixedProbe>();
    probe.Watched = &physics;

    runner.Step(5);
    // Five steps of 0.02 s make 0.1 s, which is one full pass of the 0.1 s clip "Hidden".
    EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f, 1e-4f);
    ASSERT_GE(probe.Seen.size(), 3u);
    // Dividing the fixed step by the clip's 0.1 s turns it into normalized time. The size check
    // above guards these indices.
    EXPECT_NEAR(probe.Seen[2] - probe.Seen[1], Time::FixedDeltaTime / 0.1f, 1e-4f)
        << "a physics animator advances by one fixed step between fixed updates";

    Time::SetTimeScale(0);
    // With the time scale at 0 only the unscaled animator gains another 0.1 s and reaches 2.0.
    runner.Step(5);
    EXPECT_NEAR(scaled.GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f, 1e-4f);
    EXPECT_NEAR(physics.GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f, 1e-4f);
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).NormalizedTime, 2.0f, 1e-4f);
}

TEST_F(AnimatorPlaybackTest, DisabledAnimatorsAreNotAdvanced) {
    animator.SetEnabled(false);
    runner.Step(5);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0);
    animator.SetEnabled(true);
    runner.Step(5);
    // The result is 1.0 and not 2.0: time spent disabled is not caught up.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace mm::test
