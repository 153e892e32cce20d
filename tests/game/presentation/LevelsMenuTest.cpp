/*
 * Plays through the home scene with simulated clicks to check what the levels menu offers, what a
 * click on a level costs and which scene it loads. A test hands its scores and currency to Open,
 * which writes them as a save file, restarts the game and goes through the home menu to the levels
 * menu. It then clicks an item and compares the item's areas on screen, the user data in
 * ApplicationModel, the queued spending events and the list of loaded scenes. A setting of the
 * remote config has to be written before Open, because the restart happens in there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/application/IUserStage.h"
#include "game/application/IUserStory.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/HomeMenu.h"
#include "game/presentation/LevelItem.h"
#include "game/presentation/LevelsMenu.h"
#include "tests/game/presentation/HomeScene.h"

namespace mm::game {
namespace {

// The levels menu of the home scene over a save file of one stage, outside the consent region.
class LevelsMenuTest : public test::HomeScene {
protected:
    // Item numbers start at 1 while the levels in the user data are indexed from 0, so item "4"
    // stands for index 3.
    static constexpr const char* Items = "Home/Menus/LevelsMenu/Panel/Items/";

    // Starts the game with the progress and opens the levels menu as a player does.
    void Open(const std::vector<int>& scores, int currency) {
        consentRegion = false;
        // One score per unlocked level: {120, 80, 0} unlocks three levels and puts the fourth on
        // sale.
        WriteProgress(scores, currency);
        Restart();
        ASSERT_TRUE(WaitFor<HomeMenu>());
        Click<Button>("Home/Menus/HomeMenu/Panel/Play");
        ASSERT_TRUE(WaitFor<LevelsMenu>());
    }
    void BackHome() {
        ActionBar::Buttons().OnReturn();
        ASSERT_TRUE(WaitFor<HomeMenu>());
    }

    static LevelItem& Item(int number) { return Get<LevelItem>(Items + std::to_string(number)); }
    static bool AreaShown(int number, const char* area) {
        return Find(Items + std::to_string(number) + "/" + area)->ActiveSelf();
    }
    static std::string AreaText(int number, const char* area) {
        return TextAt(Items + std::to_string(number) + "/" + area + "/Text");
    }
    static int Currency() { return ApplicationModel::UserData().Currency(); }
    static std::size_t Unlocked() {
        return ApplicationModel::UserData().Stages()[0]->Levels().size();
    }
    // The list is built anew from the queue on each call, so a count taken before a click does not
    // change with it.
    static std::vector<nlohmann::json> Spent() {
        std::vector<nlohmann::json> spent;
        for (const auto& event :
             test::QueuedAnalyticsEvents("standard", IAnalyticsService::ItemSpentEventName)) {
            spent.push_back(nlohmann::json::parse(event.parameters));
        }
        return spent;
    }
    // Until the scene "Play" has been loaded.
    bool PlayLoaded() {
        // The wait ends at the first scene loaded, whichever it is; the comparison then rejects
        // another scene or a second load. A test that plays twice must clear `loaded` in between.
        return RunUntil([this] { return !loaded.empty(); }) &&
               loaded == std::vector<std::string>{"Play"};
    }
};

TEST_F(LevelsMenuTest, UnlockedLevelsShowScoresTheNextIsOnSaleAndLaterOnesAreOff) {
    // One below the price and the price itself: 999 leaves level 4 disabled, 1000 enables it.
    for (const int currency : {999, 1000}) {
        SCOPED_TRACE(currency);
        Open({120, 80, 0}, currency);
        EXPECT_TRUE(AreaShown(1, "Score"));
        EXPECT_EQ(AreaText(1, "Score"), "120");
        EXPECT_TRUE(AreaShown(2, "Score"));
        EXPECT_EQ(AreaText(2, "Score"), "80");
        EXPECT_FALSE(AreaShown(3, "Score")) << "the last unlocked level shows no score";
        EXPECT_TRUE(Item(3).Interactable());
        EXPECT_TRUE(AreaShown(4, "Price"));
        EXPECT_EQ(AreaText(4, "Price"), "1000");
        EXPECT_EQ(Item(4).Interactable(), currency >= 1000);
        for (int later = 5; later <= 9; ++later) {
            EXPECT_FALSE(Item(later).Interactable()) << later;
        }
    }
}

TEST_F(LevelsMenuTest, BuyingTheLevelOnSaleChargesItOnceUnlocksItAndPlaysIt) {
    Open({120, 80, 0}, 1000);
    Click(Items + std::string("4"));
    EXPECT_EQ(Currency(), 0);
    EXPECT_EQ(TextAt("ActionBar/ActionBar/Currency/Text"), "0");
    EXPECT_EQ(Unlocked(), 4u);
    ASSERT_EQ(Spent().size(), 1u);
    // With three levels unlocked the last has index 2. The event carries it as a string, but the
    // amount and the balance as numbers.
    EXPECT_EQ(Spent()[0]["level"], "2") << "the level before the purchase, counted from 0";
    EXPECT_EQ(Spent()[0]["transaction_context"], "playLevel");
    EXPECT_EQ(Spent()[0]["amount"], 1000);
    EXPECT_EQ(Spent()[0]["balance"], 0);
    EXPECT_EQ(Spent()[0]["item_id"], "Currency");
    ASSERT_TRUE(RunUntil([] { return TextAt("PopUps/Loading/Message") == "4 ..."; }));
    EXPECT_TRUE(PlayLoaded());
    EXPECT_EQ(ApplicationModel::CurrentLevel()->UserScore(), 0);

    Restart();
    EXPECT_EQ(Currency(), 0) << "the purchase was saved";
    EXPECT_EQ(Unlocked(), 4u);
}

TEST_F(LevelsMenuTest, AnUnlockedLevelIsPlayedForNothing) {
    Open({120, 80, 0}, 1000);
    Click(Items + std::string("2"));
    EXPECT_TRUE(PlayLoaded());
    // 1000 would have paid for a level, so the unchanged balance shows that playing an unlocked
    // one is free.
    EXPECT_EQ(Currency(), 1000);
    EXPECT_TRUE(Spent().empty());
    EXPECT_EQ(ApplicationModel::CurrentLevel()->UserScore(), 80);
}

// However often the menu was shown, and however quickly the player clicks twice, one level is
// bought and started.
TEST_F(LevelsMenuTest, ShowingTheMenuAgainOrClickingTwiceBuysOneLevel) {
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice);
        // Both passes share one fixture, so the first pass's "Play" is removed here and the
        // spending events are counted relative to `spentBefore`.
        loaded.clear();
        // Enough for two levels: one purchase leaves 1500, a second would leave 500.
        Open({120, 80, 0}, 2500);
        const std::size_t spentBefore = Spent().size();
        BackHome();
        Click<Button>("Home/Menus/HomeMenu/Panel/Play");
        ASSERT_TRUE(WaitFor<LevelsMenu>());
        Click(Items + std::string("4"));
        if (twice) {
            Step();
            Click(Items + std::string("4"));
        }
        EXPECT_EQ(Currency(), 1500);
        EXPECT_EQ(Unlocked(), 4u);
        EXPECT_EQ(Spent().size(), spentBefore + 1);
        EXPECT_TRUE(PlayLoaded());
    }
}

TEST_F(LevelsMenuTest, TheLevelPriceIsARemoteSetting) {
    WriteRemoteConfig(R"({"LevelPrice": 500})");
    Open({120}, 600);
    EXPECT_EQ(AreaText(2, "Price"), "500");
    Click(Items + std::string("2"));
    EXPECT_EQ(Currency(), 100);
    EXPECT_TRUE(PlayLoaded());
}

// The currency may have changed since the menu was prepared: the click is refused and logged.
TEST_F(LevelsMenuTest, ALevelThatCanNoLongerBePaidForStaysOnSale) {
    Open({120}, 1000);
    // The item was enabled at 1000 when the menu was prepared; now 999 is left, one short of the
    // price.
    ApplicationModel::AdCurrency(-1);
    Click(Items + std::string("2"));
    Step(64);
    EXPECT_EQ(Currency(), 999);
    EXPECT_EQ(Unlocked(), 1u);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(Shows<LevelsMenu>());
}

}  // namespace
}  // namespace mm::game
