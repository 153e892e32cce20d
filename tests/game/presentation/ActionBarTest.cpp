/*
 * Checks the static interface of the action bar against a bar made from its template, stepping
 * frames so that its areas can come in and go out. Most tests call MakeBar first, bring the areas
 * in with OpenAll where clicks have to count, then click controls by path and read back callbacks,
 * the stored volume or component state. The areas begin out and not interactable, which some tests
 * use on purpose. The last test puts a faulty bar together by hand to see how the set-up reports
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/ui/PointerEventData.h"
#include "game/application/ApplicationModel.h"
#include "game/presentation/ActionBar.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/application/FakeTemplateStore.h"
#include "tests/game/presentation/TemplateWorld.h"

namespace mm::game {
namespace {

// The action bar template over the desktop services and the game's audio controller.
class ActionBarTest : public test::AdsFixture {
protected:
    ActionBarTest() { Install(); }
    // The application model is static, so what a test initialized in it must be dropped before the
    // next test starts.
    ~ActionBarTest() override { ApplicationModel::Reset(); }

    // With the audio controller, which reads the stored volume when it is made.
    SceneObject& MakeBar() {
        // Any volume a test depends on has to be stored before this call, because the controller
        // won't look for it again on the test's behalf.
        audio = &MakeAudio();
        bar = &world.Make("Models/UI/ActionBar");
        return *bar;
    }
    SceneObject& Part(const std::string& path) const {
        // The path starts below the inner ActionBar object. MakeBar must have run and the part
        // must exist, since neither pointer is checked here.
        return bar->GetTransform().Find("ActionBar/" + path)->GetSceneObject();
    }
    template <class T>
    T& Control(const std::string& path) const {
        return *Part(path).GetComponent<T>();
    }
    // As a player clicks it: only an interactable control takes the click.
    template <class T>
    void Click(const std::string& path) {
        PointerEventData data;
        Control<T>(path).OnPointerClick(data);
    }
    // The calls only start the areas moving, so the helper waits until all three groups are
    // interactable. A failed ASSERT leaves this helper but not the calling test.
    void OpenAll() {
        ActionBar::ShowBack();
        ActionBar::ShowOptions();
        ActionBar::ShowCurrency();
        ASSERT_TRUE(runner.RunUntil(
            [] {
                return ActionBar::BackGroup()->Interactable() &&
                       ActionBar::OptionsGroup()->Interactable() &&
                       ActionBar::CurrencyGroup()->Interactable();
            },
            60));
    }
    float StoredVolume() const {
        // The fallback of -1 is a volume no test stores, so a missing entry can't be mistaken for
        // the 0 of a switched-off sound.
        return PlatformServices::Instance().StoredSettings().GetFloat("volume", -1);
    }

    test::FakeTemplateStore templates;
    test::TemplateWorld world{runner};
    SceneObject* bar = nullptr;
    AudioController* audio = nullptr;
};

TEST_F(ActionBarTest, TheAreasComeInAndGoOutDrivingTheirInteractableFlag) {
    MakeBar();
    struct Area {
        void (*show)();
        void (*hide)();
        CanvasGroup* (*group)();
    };
    const Area areas[] = {
        {ActionBar::ShowOptions, ActionBar::HideOptions, ActionBar::OptionsGroup},
        {ActionBar::ShowBack, ActionBar::HideBack, ActionBar::BackGroup},
        {ActionBar::ShowCurrency, ActionBar::HideCurrency, ActionBar::CurrencyGroup}};
    for (const Area& area : areas) {
        ASSERT_NE(area.group(), nullptr);
        EXPECT_FALSE(area.group()->Interactable()) << "out at first";
        area.show();
        EXPECT_TRUE(runner.RunUntil([&] { return area.group()->Interactable(); }, 60));
        EXPECT_EQ(area.group()->Alpha(), 1);
        area.hide();
        // The way out is awaited by alpha and the flag is read afterwards, so the test doesn't fix
        // which of the two changes first.
        EXPECT_TRUE(runner.RunUntil([&] { return area.group()->Alpha() == 0; }, 60));
        EXPECT_FALSE(area.group()->Interactable());
    }
}

TEST_F(ActionBarTest, TheSoundSwitchShowsTheStoredSettingAndEachClickFlipsItOnce) {
    for (const float stored : {0.0f, 0.4f}) {
        SCOPED_TRACE(stored);
        IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
        settings.SetFloat("volume", stored);
        settings.Save();
        MakeBar();
        auto& sound = Control<ToggleButton>("Options/Sound");
        EXPECT_EQ(sound.IsOn(), stored != 0);
        EXPECT_EQ(sound.GraphicOn()->Enabled(), stored != 0);
        EXPECT_EQ(StoredVolume(), stored) << "showing the setting changes nothing";
        EXPECT_EQ(AudioListener::Volume(), stored);
        EXPECT_FALSE(audio->Whoop().IsPlaying());

        OpenAll();
        Click<ToggleButton>("Options/Sound");
        // Starting from 0.4, the first click stores 0 and the second stores 1, not 0.4: the switch
        // doesn't bring back the earlier volume. Starting from 0, the clicks store 1 and then 0. A
        // click handled twice would end on the wrong one of the two.
        EXPECT_EQ(StoredVolume(), stored != 0 ? 0 : 1);
        Click<ToggleButton>("Options/Sound");
        EXPECT_EQ(StoredVolume(), stored != 0 ? 1 : 0);
        EXPECT_EQ(sound.IsOn(), AudioListener::Volume() != 0);
        // The next round makes its own controller and bar, so this round's are destroyed and a
        // frame is run first.
        Object::Destroy(bar);
        Object::Destroy(&audio->GetSceneObject());
        runner.Step();
    }
}

TEST_F(ActionBarTest, TheButtonsCallTheCallbacksOfTheMomentAndBackCanBeQuit) {
    MakeBar();
    OpenAll();
    std::vector<std::string> calls;
    Click<Button>("Back/Return");
    EXPECT_TRUE(calls.empty()) << "no callback, no effect";
    // The callbacks are set after the bar was made and opened, so a button has to look its
    // callback up when clicked instead of keeping a copy from the set-up.
    ActionBar::Buttons().OnReturn = [&calls] { calls.push_back("return"); };
    ActionBar::Buttons().OnRanking = [&calls] { calls.push_back("ranking"); };
    ActionBar::Buttons().OnPrivacy = [&calls] { calls.push_back("privacy"); };
    Click<Button>("Back/Return");
    Click<Button>("Options/Ranking");
    Click<Button>("Options/Privacy");
    EXPECT_EQ(calls, (std::vector<std::string>{"return", "ranking", "privacy"}));

    ActionBar::BackAsQuit(true);
    EXPECT_TRUE(Part("Back/Quit").ActiveSelf());
    EXPECT_FALSE(Part("Back/Return").ActiveSelf());
    Click<Button>("Back/Quit");
    EXPECT_TRUE(Application::IsQuitRequested());
    ActionBar::BackAsQuit(false);
    EXPECT_FALSE(Part("Back/Quit").ActiveSelf());
    EXPECT_TRUE(Part("Back/Return").ActiveSelf());

    ActionBar::HideRankings();
    EXPECT_FALSE(Part("Options/Ranking").ActiveSelf());
    ActionBar::ShowRankings();
    EXPECT_TRUE(Part("Options/Ranking").ActiveSelf());
}

TEST_F(ActionBarTest, SetInteractableReachesTheControlsInInactivePartsOfTheAreas) {
    MakeBar();
    // Privacy is hidden first because a search that skips inactive objects would miss it. The
    // areas are still out as well, so the checks below read each control's own flag, not that of
    // its group.
    ActionBar::HidePrivacy();
    ActionBar::SetInteractable(false);
    for (const char* path :
         {"Back/Return", "Back/Quit", "Options/Sound", "Options/Ranking", "Options/Privacy"}) {
        EXPECT_FALSE(Control<Selectable>(path).Interactable()) << path;
    }
    ActionBar::SetInteractable(true);
    for (const char* path : {"Back/Quit", "Options/Privacy", "Options/Sound"}) {
        EXPECT_TRUE(Control<Selectable>(path).Interactable()) << path;
    }
}

TEST_F(ActionBarTest, RefreshCurrencyShowsThePlayersCurrency) {
    ApplicationModel::Initialize();
    MakeBar();
    // The balance has to start at 0 for the text to read exactly 1500 after this.
    ASSERT_TRUE(ApplicationModel::AdCurrency(1500));
    ActionBar::RefreshCurrency();
    EXPECT_EQ(Part("Currency/Text").GetComponent<Text>()->GetText(), "1500");
}

TEST_F(ActionBarTest, AnimateBackSwitchesTheReturnButtonBetweenItsPulseAndAPlainLook) {
    MakeBar();
    auto& back = Control<Button>("Back/Return");
    auto& machine = Control<Animator>("Back/Return");
    EXPECT_FALSE(machine.Enabled());

    // Switched on while the area is still out, as the menus do before bringing it in.
    ActionBar::AnimateBack(true);
    OpenAll();
    EXPECT_TRUE(machine.Enabled());
    EXPECT_EQ(back.GetTransition(), Selectable::Transition::Animation);
    runner.RunFor(0.5);
    EXPECT_TRUE(machine.GetCurrentAnimatorStateInfo(0).IsName("Attention"));
    EXPECT_GT(back.GetTransform().LocalScale().x, 1.01f) << "pulsing";
    // A grey applied by the ColorTint transition would stay once the button has changed to
    // Animation, so the switch has to clear it.
    EXPECT_EQ(back.TargetGraphic()->TintColor(), Color::white())
        << "no grey left from the time the area was out";

    ActionBar::AnimateBack(false);
    EXPECT_FALSE(machine.Enabled());
    EXPECT_EQ(back.GetTransition(), Selectable::Transition::ColorTint);
    // The disabled animator no longer writes the scale, so AnimateBack has to put it back to 1
    // itself.
    EXPECT_EQ(back.GetTransform().LocalScale().x, 1) << "not caught in the middle of a pulse";
}

TEST_F(ActionBarTest, TwoButtonsOfOneNameStopTheSetUp) {
    // The tree is built detached so that both buttons are in place and the log recorder is
    // listening before AddChild brings the bar into the scene and its set-up runs.
    auto object = SceneObject::CreateDetached("ActionBar");
    for (int i = 0; i < 2; ++i) {
        auto child = SceneObject::CreateDetached("Return");
        child->AddComponent<Button>();
        object->AddChild(std::move(child));
    }
    object->AddComponent<ActionBar>();
    test::LogRecorder log;
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddChild(std::move(object));
    EXPECT_TRUE(log.Contains(LogKind::Error, "two Button objects are named \"Return\""));
    // This bar has no Quit button at all, so the call must end in a logged error and not in the
    // use of a null pointer.
    ActionBar::BackAsQuit(true);
    EXPECT_TRUE(log.Contains(LogKind::Error, "the bar has no button \"Quit\""));
}

}  // namespace
}  // namespace mm::game
