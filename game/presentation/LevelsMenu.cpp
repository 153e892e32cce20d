/*
 * Fills the level buttons from the player's progress, sells the next level and starts the chosen
 * one. Awake indexes the buttons by number, Prepare gives each its state and click action, and a
 * click runs playLevel, which has check settle a purchase before it hides the action bar and loads
 * the play scene. `_playing` keeps a second click from starting another run meanwhile.
 */
#include "game/presentation/LevelsMenu.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/application/ApplicationModel.h"
#include "game/application/IUserStage.h"
#include "game/application/IUserStory.h"
#include "game/application/LevelProxy.h"
#include "game/application/StoryHelper.h"
#include "game/application/UserDataProxy.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/popups/PopUps.h"
#include "game/helpers/SceneParts.h"
#include "game/presentation/popups/SceneTexts.h"

namespace mm::game {

namespace {

// The whole name must be a number: "12" gives 12, "3b" throws. Zero and negative numbers become 1,
// so a button named "0" clashes with "1" in Awake.
int LevelNumber(const LevelItem& item) {
    const std::string name = SceneParts::OwnName(item);
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size()) {
        throw std::logic_error("LevelsMenu: the level item \"" + name +
                               "\" is not named by a number");
    }
    return std::max(1, number);
}

bool IsIn(const CanvasGroup* group) {
    return group != nullptr && group->Interactable();
}

// A missing area counts as not in, so the wait in playLevel cannot hang on an incomplete scene.
bool AllAreasIn() {
    return IsIn(ActionBar::OptionsGroup()) && IsIn(ActionBar::CurrencyGroup()) &&
           IsIn(ActionBar::BackGroup());
}

// Set while a play routine runs, on every way out of it.
class PlayingFlag {
public:
    explicit PlayingFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~PlayingFlag() { _flag = false; }
    PlayingFlag(const PlayingFlag&) = delete;
    PlayingFlag& operator=(const PlayingFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace

void LevelsMenu::Awake() {
    Menu::Awake();
    _title = &SceneParts::GetFirstActive<Text>(*this, SceneParts::ParentName, Title);
    for (LevelItem* item : SceneParts::Active<LevelItem>(*this)) {
        if (!Levels.emplace(LevelNumber(*item), Ref<LevelItem>(item)).second) {
            throw std::logic_error(ToString() + ": two level items have the number " +
                                   std::to_string(LevelNumber(*item)));
        }
    }
    _levelPrice =
        PlatformServices::Instance().RemoteConfig().GetInt(LevelPriceKey, LevelPriceDefault);
}

FrameTask LevelsMenu::Prepare() {
    if (_title) {
        SceneTexts::Localize(*_title);
    }
    ActionBar::BackAsQuit(false);
    ActionBar::ShowPrivacy();
    ActionBar::ShowRankings();
    const std::shared_ptr<UserDataProxy> progress = ApplicationModel::UserDataProxy();
    // Without a stage there is no last one to index below: the size minus one would wrap around.
    if (progress->Stages().empty()) {
        Log::Error(ToString() + ": the progress has no stage, so there are no levels to show");
        co_return;
    }
    const std::size_t stage = progress->Stages().size() - 1;
    const int unlocked = static_cast<int>(progress->Stages()[stage]->Levels().size());
    for (const auto& [number, item] : Levels) {
        if (!item) {
            continue;
        }
        // One click action however often the menu is prepared.
        item->ReplaceOnClick();
        item->AddListener([menu = Ref<LevelsMenu>(this)](LevelItem& level) {
            if (menu) {
                menu->onLevelClick(level);
            }
        });
        // With three levels unlocked, buttons 1 and 2 show their scores, 3 gets its level but its
        // score area is left as it is, 4 is on sale and 5 onwards are disabled. Button numbers
        // start at one, level indexes at zero.
        if (number <= unlocked) {
            item->SetUserLevel(progress->ShareLevel(stage, number - 1));
            if (number < unlocked) {
                item->SetActiveScore(true);
            }
        } else if (number == unlocked + 1) {
            item->SetPrice(_levelPrice);
            item->SetInteractable(progress->Currency() >= _levelPrice);
            // The purchase unlocks the successor of the level it is given, so this button carries
            // the last unlocked level until it is bought.
            item->SetUserLevel(progress->ShareLevel(stage, unlocked - 1));
        } else {
            item->SetInteractable(false);
        }
    }
    co_return;
}

void LevelsMenu::onLevelClick(LevelItem& level) {
    if (!_playing) {
        StartFrameTask(playLevel(Ref<LevelItem>(level)));
    }
}

FrameTask LevelsMenu::playLevel(Ref<LevelItem> level) {
    // Held in the coroutine's frame, so the flag survives the waits below and clicks stay blocked
    // until the load has ended.
    const PlayingFlag playing(_playing);
    // Checked before an area is hidden, so a refused purchase leaves the action bar in place.
    if (!level || !check(*level)) {
        co_return;
    }
    // Check may have swapped in the bought level, so the level is read from the button only now.
    ApplicationModel::SetCurrentLevel(level->UserLevel().get());
    ActionBar::HidePrivacy();
    if (IsIn(ActionBar::CurrencyGroup())) {
        ActionBar::HideCurrency();
    }
    if (IsIn(ActionBar::OptionsGroup())) {
        ActionBar::HideOptions();
    }
    if (IsIn(ActionBar::BackGroup())) {
        ActionBar::HideBack();
    }
    while (AllAreasIn()) {
        co_await WaitForNextFrame{};
    }
    const TaskHandle loading = PopUps::ShowLoading(SceneParts::OwnName(*level) + " ...",
                                                   ComponentHelper::LoadSceneAsync(PlayScene));
    WaitUntil loaded{[this, loading] { return !IsFrameTaskRunning(loading); }};
    co_await loaded;
}

bool LevelsMenu::check(LevelItem& level) {
    try {
        const int amount = level.GetPrice();
        const std::shared_ptr<const IUserLevel> userLevel = level.UserLevel();
        // Tested again at the click, since the currency may have changed after Prepare; the
        // exception is caught below, logged and turned into false.
        if (!userLevel || ApplicationModel::UserData().Currency() < amount) {
            throw std::logic_error(std::string(TransactionContext));
        }
        if (amount > 0) {
            const int levelIndex = StoryHelper::LevelIndex(*userLevel);
            std::shared_ptr<const IUserLevel> bought =
                ApplicationModel::UnlockNextLevel(*userLevel);
            // The charge comes only after this test, so a failed unlock costs the player nothing.
            if (!bought) {
                return false;
            }
            ApplicationModel::AdCurrency(-amount);
            ActionBar::RefreshCurrency();
            ItemSpentEvent spent;
            spent.currencyType = AcquisitionType::Soft;
            spent.transactionContext = TransactionContext;
            spent.amount = static_cast<float>(amount);
            spent.itemId = "Currency";
            // Read after the charge: a currency of 250 and a price of 100 report an amount of 100
            // and a balance of 150.
            spent.balance = static_cast<float>(ApplicationModel::UserData().Currency());
            spent.level = std::to_string(levelIndex);
            PlatformServices::Instance().Analytics().ItemSpent(spent);
            level.SetUserLevel(std::move(bought));
        }
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, ToString());
        return false;
    }
}

}  // namespace mm::game
