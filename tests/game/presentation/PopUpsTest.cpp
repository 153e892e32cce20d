/*
 * Checks the order, timing and stopping of the notifications shown through PopUps, and the
 * animated opening and closing of a single PopUp. The fixture builds the pop-ups by hand with
 * clips of known length, so the waits can be compared with worked-out seconds. Requests go through
 * the static PopUps calls and share one slot, whose holder Showing returns. StopAll is a frame
 * task, so the tests run it on a Caller, wrapped in RunToEnd when they need to know the moment it
 * finishes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/loop/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRegistration.h"
#include "game/presentation/popups/PopUps.h"

namespace mm::game {
namespace {

// "In" and "Out" last 0.5 s; the shown state turns on at the end of "In" and off at once in
// "Out", as the scenes' pop-ups do.
constexpr const char* PopUpController = R"({
  "clips": {
    "In": {"length": 0.5, "curves": [
      {"type": "CanvasGroup", "property": "interactable", "interpolation": "constant",
       "keys": [[0, 0], [0.5, 1]]}]},
    "Out": {"length": 0.5, "curves": [
      {"type": "CanvasGroup", "property": "interactable", "interpolation": "constant",
       "keys": [[0, 0], [0.5, 0]]}]},
    "Hidden": {"length": 1}
  },
  "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
    {"name": "Hidden", "clip": "Hidden"}, {"name": "In", "clip": "In"},
    {"name": "Out", "clip": "Out"}]}]
})";

// Serves both as the particles' setting and as the time after which the reward text must be gone.
constexpr float IndicatorLifetime = 1.5f;

// The animators need the registry to find the canvas group's animatable properties.
ComponentRegistry& Registry() {
    // Made once on first use and never deleted, so the address given to the animation systems
    // stays valid in every test.
    static ComponentRegistry* registry = [] {
        auto* made = new ComponentRegistry;
        RegisterUiComponents(*made);
        return made;
    }();
    return *registry;
}

// Makes Open and Close callable from a test, which can then interrupt the opening at a chosen
// frame without going through the queue.
class OpenablePopUp : public PopUp {
public:
    using PopUp::Close;
    using PopUp::Open;
};

// Has no behaviour of its own; it is a component for the frame tasks to run on.
class Caller : public Component {};

// The task is taken by value so that it lives in the coroutine while it waits. The flag must
// outlive the wait, and if the task finishes without waiting it is set before StartFrameTask
// returns.
FrameTask RunToEnd(FrameTask task, bool* ended) {
    co_await task;
    *ended = true;
}

class PopUpsTest : public ::testing::Test {
protected:
    // The animation system comes before the animators it runs, and the pop-ups are in place under
    // the root before PopUps is added to it. The final step lets them start before a test makes
    // its first request.
    PopUpsTest() {
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&Registry()));
        SceneObject& root = SceneObject::Create("PopUps");
        loading = &Animated<Loading>("Loading", root);
        gameOver = &Animated<GameOver>("GameOver", root);
        snap = &SceneObject::Create("Snap", &gameOver->GetTransform()).AddComponent<Image>();
        timeout = &SceneObject::Create("Timeout", &gameOver->GetTransform()).AddComponent<Image>();
        gameOver->SetSnap(snap);
        gameOver->SetTimeout(timeout);
        indicator = &AddIndicator(root);
        root.AddComponent<PopUps>();
        runner.Step();
    }

    // A pop-up whose parts exist before it is created, as in a built template.
    template <class T>
    T& Animated(const std::string& name, SceneObject& parent) {
        // Building it detached lets the canvas group, animator and label be there before the
        // pop-up component is added and the whole object joins the scene.
        auto object = SceneObject::CreateDetached(name);
        // The shown state follows this flag, so the pop-up has to begin with it off.
        object->AddComponent<CanvasGroup>().SetInteractable(false);
        auto& animator = object->AddComponent<Animator>();
        // Keeps "In" and "Out" running when the time scale is zero, which the pause test relies
        // on.
        animator.SetUpdateMode(UpdateMode::UnscaledTime);
        animator.SetController(AnimatorControllerReader::Read(
            nlohmann::json::parse(PopUpController), "PopUp.json", "PopUp"));
        auto label = SceneObject::CreateDetached("Message");
        label->AddComponent<Text>();
        object->AddChild(std::move(label));
        auto& popUp = object->AddComponent<T>();
        // Only the ownership moves here; the object stays where it is, so the reference returned
        // below remains valid.
        parent.AddChild(std::move(object));
        return popUp;
    }

    CollectIndicator& AddIndicator(SceneObject& parent) {
        auto object = SceneObject::CreateDetached("CollectIndicator");
        auto& particle = object->AddComponent<ParticleSystem>();
        // Otherwise the particles could already be playing before a reward is shown, and the
        // IsPlaying checks would prove nothing.
        particle.SetPlayOnAwake(false);
        particle.SetStartLifetime(IndicatorLifetime);
        particle.SetUseUnscaledTime(true);
        // A second text placed ahead of the real label. Code that took the first text it found,
        // instead of the assigned Indicator, would write the reward here and fail the tests.
        auto other = SceneObject::CreateDetached("Shadow");
        other->AddComponent<Text>();
        auto label = SceneObject::CreateDetached("Indicator");
        indicatorText = &label->AddComponent<Text>();
        object->AddChild(std::move(other));
        object->AddChild(std::move(label));
        auto& component = object->AddComponent<CollectIndicator>();
        component.Indicator = indicatorText;
        parent.AddChild(std::move(object));
        return component;
    }

    static std::string TextOf(const Notification& notification) {
        return notification.GetComponentInChildren<Text>(true)->GetText();
    }

    // Runs frames until `condition` holds; answers the seconds of real time that took.
    double SecondsUntil(const std::function<bool()>& condition) {
        // The runner's clock goes on when the time scale is zero, so this also measures waits in a
        // paused game.
        const double start = runner.Clock().Now();
        EXPECT_TRUE(runner.RunUntil(condition, 2000));
        return runner.Clock().Now() - start;
    }

    HeadlessRunner runner;
    Loading* loading = nullptr;
    GameOver* gameOver = nullptr;
    CollectIndicator* indicator = nullptr;
    Image* snap = nullptr;
    Image* timeout = nullptr;
    Text* indicatorText = nullptr;
    // Its initialiser creates a scene object, so it has to come after runner.
    Caller& caller = SceneObject::Create("Caller").AddComponent<Caller>();
};

TEST_F(PopUpsTest, TwoRequestsOfOneFrameAreShownOneAfterTheOther) {
    PopUps::ShowLoading("first", 1.0f);
    PopUps::ShowLoading("second", 1.0f);
    runner.Step();
    EXPECT_EQ(PopUps::Showing(), loading);
    EXPECT_EQ(TextOf(*loading), "first");
    // The requested second counts from the start of the opening: 0.5 s of "In" here and another
    // 0.5 s below make up the 1.0 s.
    EXPECT_NEAR(SecondsUntil([&] { return loading->IsShown(); }), 0.5, 0.05);

    // The first request's second ends; its "Out" starts and the second claims the slot in the
    // next frame, opening the same notification again.
    EXPECT_NEAR(SecondsUntil([&] { return TextOf(*loading) == "second"; }), 0.5, 0.05);
    EXPECT_EQ(PopUps::Showing(), loading);
    // The same notification served both requests, so the slot empties only after the second one
    // has had its own full second.
    EXPECT_NEAR(SecondsUntil([] { return PopUps::Showing() == nullptr; }), 1.0, 0.05);
    EXPECT_FALSE(loading->IsShown());
}

TEST_F(PopUpsTest, TheCollectIndicatorWaitsForTheLoadingNotification) {
    PopUps::ShowLoading("loading", 1.0f);
    runner.Step();
    PopUps::ShowCollected("+5");
    // The reward has to wait out the loading notification's whole second, although it was asked
    // for one frame after it opened.
    EXPECT_NEAR(SecondsUntil([&] { return PopUps::Showing() == indicator; }), 1.0, 0.05);
    EXPECT_EQ(indicatorText->GetText(), "+5");
    EXPECT_TRUE(indicator->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(PopUpsTest, NotificationsRunOnRealTimeWhileTheGameIsPaused) {
    // At zero scale game time stands still, so the waits below can end only if they count real
    // time.
    Time::SetTimeScale(0);
    PopUps::ShowLoading("paused", 2.0f);
    runner.Step();
    EXPECT_NEAR(SecondsUntil([] { return PopUps::Showing() == nullptr; }), 2.0, 0.05);

    EXPECT_FALSE(indicatorText->Enabled()) << "no text before the first reward";
    PopUps::ShowCollected("+10");
    runner.Step();
    const auto* particle = indicator->GetComponent<ParticleSystem>();
    EXPECT_TRUE(particle->IsPlaying());
    EXPECT_TRUE(indicatorText->Enabled());
    EXPECT_NEAR(SecondsUntil([&] { return !particle->IsPlaying(); }), IndicatorLifetime, 0.05);
    EXPECT_FALSE(indicatorText->Enabled()) << "the text goes with the particles";
    // The scale is global and would leave later tests paused.
    Time::SetTimeScale(1);
}

// Loading is open while the other two requests wait behind it, so both kinds are there to be
// dropped.
TEST_F(PopUpsTest, StopAllDropsTheShownAndTheWaitingRequests) {
    PopUps::ShowLoading("open", 10.0f);
    PopUps::ShowSnap(10.0f);
    PopUps::ShowCollected("+5");
    runner.RunUntil([&] { return loading->IsShown(); }, 100);

    bool ended = false;
    caller.StartFrameTask(RunToEnd(PopUps::StopAll(), &ended));
    EXPECT_FALSE(ended) << "it waits while the notification still reads as shown";
    // "Out" turns the shown state off with its first key at time 0, so one frame is enough, and
    // the task ends within the next few.
    runner.Step();
    EXPECT_FALSE(loading->IsShown());
    EXPECT_TRUE(runner.RunUntil([&] { return ended; }, 5));
    EXPECT_EQ(PopUps::Showing(), nullptr);

    // A waiting request that had survived would claim the empty slot during this second.
    runner.RunFor(1.0);
    EXPECT_EQ(PopUps::Showing(), nullptr);
    EXPECT_FALSE(gameOver->IsShown());
    EXPECT_FALSE(indicator->GetComponent<ParticleSystem>()->IsPlaying());

    // Stopping clears the queue without disabling it, so a later request opens as usual.
    PopUps::ShowLoading("later", 1.0f);
    runner.Step();
    EXPECT_EQ(PopUps::Showing(), loading);
    EXPECT_EQ(TextOf(*loading), "later");
}

TEST_F(PopUpsTest, StopAllWithAnEmptySlotEndsAtOnce) {
    bool ended = false;
    caller.StartFrameTask(RunToEnd(PopUps::StopAll(), &ended));
    // No frame has run since the call: with nothing to wait for, the task runs to its end inside
    // StartFrameTask.
    EXPECT_TRUE(ended);
    EXPECT_EQ(PopUps::Showing(), nullptr);
}

TEST_F(PopUpsTest, StopAllClosesTheCollectIndicatorThatHasNoShownState) {
    PopUps::ShowCollected("+5");
    runner.Step();
    ASSERT_EQ(PopUps::Showing(), indicator);
    bool ended = false;
    caller.StartFrameTask(RunToEnd(PopUps::StopAll(), &ended));
    // The indicator never reads as shown, so the task has no state to wait for and ends at once,
    // unlike with the loading notification.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(indicator->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(PopUps::Showing(), nullptr);
}

TEST_F(PopUpsTest, TheGameOverNotificationShowsOnePictureAndAlwaysAnimatesItsClosing) {
    PopUps::ShowSnap(10.0f);
    runner.RunUntil([&] { return gameOver->IsShown(); }, 100);
    EXPECT_TRUE(snap->Enabled());
    EXPECT_FALSE(timeout->Enabled());

    caller.StartFrameTask(PopUps::StopAll());
    runner.Step();
    const auto state = gameOver->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Out"));
    // Half of the 0.5 s clip is 0.25 s, far more than the one frame that has passed, so a jump
    // towards the end would be caught.
    EXPECT_LT(state.NormalizedTime, 0.5f) << "stopped, it still plays \"Out\" from its start";

    // Asking for the other picture on the same notification shows that the snap picture is
    // switched off again and not left beside it.
    PopUps::ShowTimeout(0.5f);
    runner.RunUntil([&] { return gameOver->IsShown(); }, 100);
    EXPECT_FALSE(snap->Enabled());
    EXPECT_TRUE(timeout->Enabled());
}

TEST(PopUpTest, ClosingWhileOpeningLeavesFromTheMirrorPoint) {
    HeadlessRunner runner;
    runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&Registry()));
    SceneObject& object = SceneObject::Create("PopUp");
    object.AddComponent<CanvasGroup>().SetInteractable(false);
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(AnimatorControllerReader::Read(nlohmann::json::parse(PopUpController),
                                                          "PopUp.json", "PopUp"));
    auto& popUp = object.AddComponent<OpenablePopUp>();
    // One frame is then 0.05 s of a 0.5 s clip, a tenth of its length, which the numbers below are
    // built on.
    runner.SetFrameSeconds(0.05);
    popUp.Open(true);
    runner.Step(4);  // "In" 0.15 s in: 30 %
    const float opened = animator.GetCurrentAnimatorStateInfo(0).NormalizedTime;
    // The tolerance allows the reading to be one frame, or 0.1, off.
    ASSERT_NEAR(opened, 0.3f, 0.11f);
    popUp.Close(true);
    runner.Step();
    const auto closing = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(closing.IsName("Out"));
    // Closing starts at the point as far from the end as the opening was from its start: opened to
    // 0.3, "Out" enters at 0.7 and stands at 0.8 after one frame.
    EXPECT_NEAR(closing.NormalizedTime, 1.0f - opened + 0.1f, 0.01f);

    popUp.Open(false);
    runner.Step();
    EXPECT_TRUE(popUp.IsShown()) << "not animated, the pop-up is shown at once";
    popUp.Close(true);
    runner.Step();
    // A complete opening mirrors to 1 - 1 = 0, so one frame later "Out" has played just its first
    // tenth.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.1f, 0.01f)
        << "after a finished \"In\", \"Out\" plays from its start";
}

}  // namespace
}  // namespace mm::game
