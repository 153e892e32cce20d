/*
 * Builds the run view, the game-over menu and the goal intro from their templates and calls them
 * directly, with no play scene or run behind them. Make puts a template under its own canvas,
 * wakes it and steps one frame; the tests then set values and read back texts, blinking components
 * and animator states. The goal intro test also installs platform services and audio of its own,
 * which it needs before the view is made.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "game/audio/AudioController.h"
#include "game/effects/BlinkingBase.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/GoalIntroView.h"
#include "game/presentation/RunView.h"
#include "tests/game/presentation/TemplateWorld.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

// The play scenes' menus from their templates, driven directly.
class PlayMenusTest : public ::testing::Test {
protected:
    // An instance of the template under a canvas, made while `before` can still reach its parts.
    template <class T>
    T& Make(const char* name, const std::function<void(SceneObject&)>& before = {}) {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        // While the canvas is inactive the new parts don't wake, which gives `before` its chance
        // to change them, such as adding a listener that a scene would have stored.
        canvas.SetActive(false);
        SceneObject& made =
            Instantiate(*world.assets.Get<JsonTemplate>(name), &canvas.GetTransform());
        if (before) {
            before(made);
        }
        canvas.SetActive(true);
        runner.Step();
        return *made.GetComponent<T>();
    }
    // The path is relative to the owner and must exist, as the result of Find isn't checked.
    static SceneObject& Object(const Component& owner, const std::string& path) {
        return owner.GetTransform().Find(path)->GetSceneObject();
    }
    static const Text& TextAt(const Component& owner, const std::string& path) {
        return *Object(owner, path).GetComponent<Text>();
    }

    // Declared before world, which is constructed from it.
    HeadlessRunner runner;
    test::TemplateWorld world{runner};
};

TEST_F(PlayMenusTest, TheMultiplierParticlesShowWhileItLastsAndBlinkInItsLastSeconds) {
    RunView& view = Make<RunView>("Models/UI/RunView");
    SceneObject& particles = Object(view, "Points/MultiplierParticle");
    struct Case {
        int secondsLeft;
        bool shown;
        bool blinking;
    };
    // One view goes through the cases in countdown order. Four seconds show the particles
    // steadily, three start the blinking, and zero hides the object while its blinking component
    // stays enabled.
    for (const Case& c : {Case{4, true, false}, Case{3, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE(c.secondsLeft);
        view.MultiplyCountdown(c.secondsLeft);
        EXPECT_EQ(particles.ActiveSelf(), c.shown);
        EXPECT_EQ(particles.GetComponent<BlinkingBase>()->Enabled(), c.blinking);
    }
}

TEST_F(PlayMenusTest, TheTimeShowsMinutesAndSecondsAndBlinksWhenAsked) {
    RunView& view = Make<RunView>("Models/UI/RunView");
    const auto& blinking = *Object(view, "Time/Text").GetComponent<BlinkingBase>();
    // The test never sets these two values, so they check what the template carries.
    EXPECT_EQ(blinking.Ton, 8);
    EXPECT_EQ(blinking.Toff, 4);
    // The last argument asks for the blinking. It is turned on first so that the next call has
    // something to switch off.
    view.SetTime(5, false, true);
    EXPECT_EQ(TextAt(view, "Time/Text").GetText(), "0:05");
    EXPECT_TRUE(blinking.Enabled());
    view.SetTime(0, false, false);
    EXPECT_EQ(TextAt(view, "Time/Text").GetText(), "0:00");
    EXPECT_FALSE(blinking.Enabled());
    // Seconds are padded to two digits and minutes are not: 65 gives "1:05" and 5 gives "0:05".
    view.SetTime(65, false, false);
    EXPECT_EQ(TextAt(view, "Time/Text").GetText(), "1:05");
}

TEST_F(PlayMenusTest, TheOfferShowsItsRewardAndTakesOneClickOfCodesListenersOnly) {
    // Counts clicks reaching a listener added before the menu woke, which stands for one stored in
    // the scene.
    int sceneClicks = 0;
    GameOverMenu& menu = Make<GameOverMenu>("Models/UI/GameOverMenu", [&](SceneObject& made) {
        made.GetTransform()
            .Find("Panel/GetReward")
            ->GetSceneObject()
            .GetComponent<Button>()
            ->OnClick()
            .AddListener([&sceneClicks] { ++sceneClicks; });
    });
    // A reward of zero keeps its plus sign and is not left blank.
    for (const auto& [reward, shown] : {std::pair{10, "+10"}, std::pair{0, "+0"}}) {
        menu.SetReward(reward);
        EXPECT_EQ(TextAt(menu.GetReward(), "Reward/Text").GetText(), shown);
    }
    menu.Open(false);
    runner.Step();
    int clicks = 0;
    // Added after the menu has opened, since listeners present earlier are dropped on the way.
    menu.GetReward().OnClick().AddListener([&clicks] { ++clicks; });
    PointerEventData click;
    menu.GetReward().OnPointerClick(click);
    // The second click on the same offer must not reach the listener, so the count stays at one.
    menu.GetReward().OnPointerClick(click);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sceneClicks, 0) << "the scene's own listeners are dropped";
}

// The goal intro's opening calls its Animate operations by animation events: each text and picture
// grows and shrinks with the whoop, and the mouse peeks up.
TEST_F(PlayMenusTest, TheGoalIntroPresentsTheGoalWhileItOpens) {
    test::TemporaryDirectory folder;
    PlatformOptions options;
    options.dataDirectory = folder.Path();
    options.deviceId = "device";
    PlatformServices::Install(PlatformServices::CreateDesktop(options));
    auto& audio = SceneObject::Create("Audio");
    // The sources get their clips before the controller is added, so the named clips are already
    // there when it is created.
    for (const char* name : {"whoop", "crowd", "slam", "birds", "FunkyKitchen"}) {
        audio.AddComponent<AudioSource>().SetClip(
            std::make_shared<AudioClip>(name, 1, 8000, std::vector<std::int16_t>(8000, 1000)));
    }
    const AudioTrack& whoop = audio.AddComponent<AudioController>().Whoop();
    GoalIntroView& intro = Make<GoalIntroView>("Models/UI/GoalIntro");
    intro.SetGoal(150);
    intro.SetTime(30);
    EXPECT_EQ(TextAt(intro, "Panel/PointsText").GetText(), "150");
    EXPECT_EQ(TextAt(intro, "Panel/TimeText").GetText(), "0:30");
    intro.Open(true);
    // The states come and go at different moments, so names are gathered over the frames. A set
    // counts a name once however many frames its state lasts.
    std::set<std::string> animated;
    bool whooped = false;
    for (int frame = 0; frame < 200; ++frame) {
        runner.Step();
        // Once true it stays true, because the sound may be over long before the loop ends.
        whooped = whooped || whoop.IsPlaying();
        for (const char* name :
             {"Panel/Points", "Panel/PointsText", "Panel/Time", "Panel/TimeText"}) {
            if (Object(intro, name)
                    .GetComponent<Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName(GoalIntroView::IncreaseDecrease)) {
                animated.insert(name);
            }
        }
        if (Object(intro, "Peak/MousePeak")
                .GetComponent<Animator>()
                ->GetCurrentAnimatorStateInfo(0)
                .IsName(GoalIntroView::MousePeak)) {
            animated.insert("MousePeak");
        }
    }
    // Four texts and pictures plus the mouse.
    EXPECT_EQ(animated.size(), 5u);
    EXPECT_TRUE(whooped);
    EXPECT_TRUE(intro.IsInteractable()) << "open once its presentation is over";
    // The installed services are process-wide, so they are removed before the next test and while
    // their data folder still exists.
    PlatformServices::Uninstall();
}

}  // namespace
}  // namespace mm::game
