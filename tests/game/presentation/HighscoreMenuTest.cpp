/*
 * Checks the highscore menu, made from its template beside a real action bar and the audio
 * controller. The constructor builds everything, and the tests then call the menu directly and run
 * frames to watch the result text, the bar's areas and the title change. The menu acts on the bar
 * through static calls, so its effects are read from the bar's parts and groups and not from the
 * menu.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/HighscoreMenu.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/presentation/TemplateWorld.h"

namespace mm::game {
namespace {

// The menu's template beside the action bar's and the game's sounds.
class HighscoreMenuTest : public test::AdsFixture {
protected:
    HighscoreMenuTest() {
        // The services come first, since the audio controller made next reads its volume from
        // their settings.
        Install();
        audio = &MakeAudio();
        bar = &world.Make("Models/UI/ActionBar");
        host = &SceneObject::Create("Caller").AddComponent<test::TaskHost>();
        menuObject = &world.Make("Models/UI/HighscoreMenu");
        menu = menuObject->GetComponent<HighscoreMenu>();
    }

    Text& Result() const { return *Find("Panel/Result").GetComponent<Text>(); }
    SceneObject& Find(const std::string& path) const {
        return menuObject->GetTransform().Find(path)->GetSceneObject();
    }
    SceneObject& BarPart(const std::string& path) const {
        return bar->GetTransform().Find("ActionBar/" + path)->GetSceneObject();
    }

    test::TemplateWorld world{runner};
    AudioController* audio = nullptr;
    SceneObject* bar = nullptr;
    SceneObject* menuObject = nullptr;
    HighscoreMenu* menu = nullptr;
};

TEST_F(HighscoreMenuTest, TheFinalScorePulsesWithTheWhoopAndKeepsTheColourWhenGivenNone) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Result().GetText(), HighscoreMenu::EmptyResult) << "the result is the first text";

    menu->SetFinalScore(1234, Colors::Green);
    runner.Step();
    EXPECT_EQ(Result().GetText(), "1234");
    EXPECT_EQ(Result().GetColor(), Colors::Green);
    EXPECT_TRUE(audio->Whoop().IsPlaying());
    auto& pulse = *Find("Panel/Result").GetComponent<Animator>();
    EXPECT_TRUE(pulse.GetCurrentAnimatorStateInfo(0).IsName(HighscoreMenu::IncreaseDecrease));
    // The pulse is sampled twice: after 0.1 seconds the text has grown past 1.05, and half a
    // second later the pulse has ended and the scale must be 1 again.
    runner.RunFor(0.1);
    EXPECT_GT(Result().GetTransform().LocalScale().x, 1.05f);
    runner.RunFor(0.5);
    EXPECT_FLOAT_EQ(Result().GetTransform().LocalScale().x, 1) << "back to its size";

    // A clear colour means that no colour is given. Taken literally it would make the text
    // transparent, so the green of the first call has to stay.
    menu->SetFinalScore(7, Color::clear());
    EXPECT_EQ(Result().GetText(), "7");
    EXPECT_EQ(Result().GetColor(), Colors::Green) << "no colour leaves it";

    menu->ResetScores();
    EXPECT_EQ(Result().GetText(), "???");
    EXPECT_EQ(Result().GetColor(), Color::white());
}

TEST_F(HighscoreMenuTest, PreparingBringsInCurrencyAndOptionsWithoutRankingsPrivacyOrQuit) {
    // The bar starts with Quit in place of Return so that Prepare has something to undo.
    ActionBar::BackAsQuit(true);
    auto ended = StartTracked(menu->Prepare());
    // The flag is read before any frame is run, so Prepare must end within its first step and
    // can't wait for the areas to come in.
    EXPECT_TRUE(*ended) << "one step";
    EXPECT_FALSE(BarPart("Back/Quit").ActiveSelf());
    EXPECT_TRUE(BarPart("Back/Return").ActiveSelf());
    EXPECT_FALSE(BarPart("Options/Ranking").ActiveSelf());
    EXPECT_FALSE(BarPart("Options/Privacy").ActiveSelf());
    RunUntil([] {
        return ActionBar::CurrencyGroup()->Interactable() &&
               ActionBar::OptionsGroup()->Interactable();
    });
    EXPECT_FALSE(ActionBar::BackGroup()->Interactable()) << "the back button is left alone";

    // Areas already in are not brought in again.
    auto& currency = *BarPart("Currency").GetComponent<Animator>();
    // Playing the state anew would set its time back to the start. A larger value after the second
    // Prepare shows that it simply went on.
    const float inFor = currency.GetCurrentAnimatorStateInfo(0).NormalizedTime;
    StartTracked(menu->Prepare());
    runner.Step();
    EXPECT_GT(currency.GetCurrentAnimatorStateInfo(0).NormalizedTime, inFor);
}

TEST_F(HighscoreMenuTest, TheTitleShowsInThePlayersLanguageOnceTheFileIsReady) {
    auto& title = *Find("Panel/Title").GetComponent<Text>();
    runner.RunFor(0.2);
    EXPECT_EQ(title.GetText(), "HIGHSCORE") << "English until a language is loaded";
    const auto file = directory.Path() / "es.json";
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the load begins.
    std::ofstream(file) << R"({"Items": [{"Key": "HIGHSCORE", "Value": "RÉCORD"}]})";
    StartTracked(LocalizationManager::Instance().LoadLocalization(file.string()));
    RunUntil([] { return LocalizationManager::IsReady(); });
    // The title gets one more frame after the manager is ready to take up the new text.
    runner.Step();
    EXPECT_EQ(title.GetText(), "RÉCORD");
}

}  // namespace
}  // namespace mm::game
