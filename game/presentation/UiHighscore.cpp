/*
 * Runs the highscore mode: sessions of one run each, with a game-over menu that may offer to
 * continue the run for a watched ad, and a highscore menu that shows the total. Awake collects the
 * menus and settings, and Start launches StartRoutine, which wires the events before the first
 * session. From then on the run's snap and timeout lead to GameOverHandler, and from there to the
 * reward offer or to ShowScore. Each menu change replaces the return action, which leads on to the
 * score, the next session or home.
 */
#include "game/presentation/UiHighscore.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/AdManager.h"
#include "game/ads/PlayModel.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ILevelPreset.h"
#include "game/application/IUserStory.h"
#include "game/helpers/SceneParts.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/HighscoreMenu.h"
#include "game/presentation/MenuHelper.h"
#include "game/presentation/RunView.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// The one menu of class T among the controller's; a scene error when there is none or more.
template <class T>
T& OnlyMenu(const MenuController& controller, const Component& owner) {
    T* found = nullptr;
    for (const Ref<Menu>& menu : controller.Menus) {
        // The cast also matches classes derived from T, so a menu and a subclass of it count as
        // two.
        if (auto* candidate = dynamic_cast<T*>(menu.Get())) {
            if (found != nullptr) {
                throw std::logic_error(owner.ToString() + ": the menu controller has two " +
                                       std::string(TypeName<T>()));
            }
            found = candidate;
        }
    }
    if (found == nullptr) {
        throw std::logic_error(owner.ToString() + ": the menu controller has no " +
                               std::string(TypeName<T>()));
    }
    return *found;
}

}  // namespace

void UiHighscore::Awake() {
    UiBase::Awake();
    findMenus();
    // Read once here, so later changes of the remote values do not reach this controller.
    const IRemoteConfig& settings = PlatformServices::Instance().RemoteConfig();
    _backHomeAd = settings.GetString(BackHomeAdKey, BackHomeAdDefault);
    _nextRunAd = settings.GetString(NextRunAdKey, NextRunAdDefault);
    _reward = settings.GetInt(RewardKey, RewardDefault);
    _timeAddCount = settings.GetInt(TimeAddCountKey, TimeAddCountDefault);
}

void UiHighscore::findMenus() {
    MenuController* controller = SceneParts::FirstActive<MenuController>(*this);
    if (controller == nullptr) {
        throw std::logic_error(ToString() + " has no active menu controller");
    }
    _runView = OnlyMenu<RunView>(*controller, *this);
    _gameOverMenu = OnlyMenu<GameOverMenu>(*controller, *this);
    _highscoreMenu = OnlyMenu<HighscoreMenu>(*controller, *this);
    // Set last on purpose: if a menu is missing, the throw above leaves it empty, and Start then
    // does nothing.
    _menuController = controller;
}

void UiHighscore::Start() {
    if (!_menuController) {
        return;
    }
    if (!RunController) {
        throw std::logic_error(ToString() + " has no run controller");
    }
    StartFrameTask(StartRoutine(Ref<UiHighscore>(this)));
}

FrameTask UiHighscore::StartRoutine(Ref<UiHighscore> self) {
    ActionBar::BackAsQuit(false);
    ActionBar::ShowBack();
    ActionBar::HideRankings();
    ActionBar::HidePrivacy();
    // The scene's own bar knows the balance only from here: the menus show it before any change.
    ActionBar::RefreshCurrency();
    // Added before Activate below, so that the first menu's change can already set a return
    // action.
    self->_menuController->OnChange.AddListener([self](MenuController::MenuChangeEventArgs& arg) {
        if (self) {
            self->onMenuChangeHandler(arg);
        }
    });
    self->_gameOverMenu->SetReward(self->_reward);
    self->_gameOverMenu->GetReward().OnClick().AddListener([self] {
        if (self) {
            self->StartFrameTask(WatchAdHandler(self));
        }
    });
    self->wireRun();
    co_await NextSession(self, FrameTask{}, FrameTask{}, PlayModel::IsFirstRun());
    co_await self->_menuController->Activate(nullptr);
}

void UiHighscore::wireRun() {
    // The member RunController hides the class of the same name, hence the qualified type.
    game::RunController& run = *RunController;
    // The same blink threshold is used in collectHandler, so the time blinks alike whether it runs
    // down or is added to.
    MenuHelper::ForwardRunToView(run, _runView, TimeBlinksAt);
    const Ref<UiHighscore> self(this);
    run.OnSnap.AddListener([self] {
        if (self) {
            self->StartFrameTask(GameOverHandler(self, true));
        }
    });
    run.OnTimeout.AddListener([self] {
        if (self) {
            self->StartFrameTask(GameOverHandler(self, false));
        }
    });
    run.OnCollect.AddListener([self](int value) {
        if (self) {
            self->collectHandler(value);
        }
    });
}

FrameTask UiHighscore::NextSession(Ref<UiHighscore> self, FrameTask startCondition,
                                   FrameTask waitOnAd, bool showHelp) {
    IStoredSettings& stored = PlatformServices::Instance().StoredSettings();
    // The first session finds no stored count and stores 1. The count is saved before anything is
    // awaited, so a session counts even if its run never starts.
    const int count = stored.GetInt(PlayModel::HighscoreCountKey, 0) + 1;
    stored.SetInt(PlayModel::HighscoreCountKey, count);
    stored.Save();
    PlatformServices::Instance().Analytics().CustomEvent(HighscoreCountEvent,
                                                         {{CountParameter, count}});
    if (!showHelp) {
        co_await NextRun(self, std::move(startCondition), std::move(waitOnAd));
    } else {
        if (!startCondition.IsEmpty()) {
            co_await std::move(startCondition);
        }
        // Started as a task of its own: awaiting it would hold back the score reset below and, at
        // the scene's start, the activation of the menu, until the tutorial is over. This branch
        // does not await `waitOnAd`; the one caller that can ask for help passes it empty.
        self->StartFrameTask(NextRunWithHelp(self));
    }
    // On a replay this comes after the switch to the run view has been awaited, so the old total
    // is not cleared while its menu is being left.
    self->_highscoreMenu->ResetScores();
}

// The ad is awaited first and the start condition second, and only then are the score and the
// watch reset and the level started. Empty tasks are skipped, not awaited.
FrameTask UiHighscore::NextRun(Ref<UiHighscore> self, FrameTask startCondition,
                               FrameTask waitOnAd) {
    if (!waitOnAd.IsEmpty()) {
        co_await std::move(waitOnAd);
    }
    if (!startCondition.IsEmpty()) {
        co_await std::move(startCondition);
    }
    self->newRun();
    self->RunController->StartLevel(*ApplicationModel::GetHighscorePreset(), 0);
}

FrameTask UiHighscore::NextRunWithHelp(Ref<UiHighscore> self) {
    self->newRun();
    // The timer stays hidden until the awaited StartLevel, which is given the tutorial, has
    // finished.
    self->_runView->ShowTimer(false, false);
    co_await self->RunController->StartLevel(self->_runView->ShowHelp(),
                                             ApplicationModel::GetHighscorePreset(), 0);
    self->_runView->ShowTimer(true, true);
}

// Replaces the score function and the watch together, so score and elapsed time belong to the same
// run. A run continued after an ad does not pass through here and keeps both.
void UiHighscore::newRun() {
    if (_runWatch) {
        _runWatch->Stop();
    }
    _runWatch = Stopwatch::StartNew();
    _runView->SetScore(0, true);
    _run = PlayModel::NewRun();
}

void UiHighscore::collectHandler(int value) {
    // Before the first newRun there is no score function, and the item is neither scored nor
    // counted.
    if (!_run) {
        return;
    }
    _runView->SetScore(_run(value), true);
    ++_collected;
    // Outside settings: 0 adds no time, a negative count counts as its size.
    const long long every = std::llabs(static_cast<long long>(_timeAddCount));
    // With a setting of 5 or -5, the 5th and 10th items add time. The added seconds are the item's
    // value, capped at MostSecondsAdded. The count was widened before taking its size, because the
    // lowest int has no positive counterpart.
    if (every != 0 && _collected % every == 0) {
        const int seconds = RunController->AddTime(std::min(MostSecondsAdded, value));
        _runView->SetTime(seconds, true, seconds > 0 && seconds <= TimeBlinksAt);
    }
}

int UiHighscore::getScore() const {
    // Passing 0 reads the total without adding to it.
    return _run ? _run(0) : 0;
}

bool UiHighscore::IsHighscore(int& total) const {
    total = getScore();
    // Strictly greater: with a stored best of 100, a total of 100 is no new highscore and 101 is.
    return ApplicationModel::UserData().HighScore() < total;
}

FrameTask UiHighscore::ShowScore(Ref<UiHighscore> self) {
    co_await self->ToHighscoreMenu();
    int total = 0;
    // Must be asked before CommitHighscore, which is handed this same total; compared afterwards,
    // a new best would no longer exceed the stored one.
    const bool best = self->IsHighscore(total);
    self->_highscoreMenu->SetFinalScore(total, best ? Colors::Green : Colors::Yellow);
    ApplicationModel::CommitHighscore(total);
    ActionBar::AnimateBack(true);
}

FrameTask UiHighscore::GameOverHandler(Ref<UiHighscore> self, bool snapped) {
    PlatformServices::Instance().Analytics().GameOver(
        std::nullopt, {{"type", snapped ? "Snap" : "Timeout"},
                       {"time", self->_runWatch ? self->_runWatch->ElapsedSeconds() : 0.0},
                       {"score", self->getScore()}});
    co_await MenuHelper::ShowGameOver(snapped, GameOverSeconds);
    if (MenuHelper::CanOfferReward()) {
        co_await self->ToGameOverMenu(snapped);
    } else {
        co_await ShowScore(self);
    }
}

FrameTask UiHighscore::WatchAdHandler(Ref<UiHighscore> self) {
    // Shared with the callback, so the flag stays valid even if the callback outlives this
    // coroutine.
    auto watched = std::make_shared<bool>(false);
    FrameTask reward = PlayModel::GetReward([watched](bool granted) { *watched = granted; });
    co_await reward;
    // The menu may have changed while the ad was awaited. Then neither reward nor score follows,
    // since both would pull the player out of the menu now open.
    if (self->_menuController->Current() != self->_gameOverMenu.Get()) {
        co_return;
    }
    if (!*watched) {
        co_await ShowScore(self);
        co_return;
    }
    ApplicationModel::AdCurrency(self->_reward);
    ActionBar::RefreshCurrency();
    PlatformServices::Instance().Analytics().AdComplete(
        true, {{"balance", ApplicationModel::UserData().Currency()}});
    co_await self->ToRunView();
    // Continued only once the run view is back, so the run does not go on behind the game-over
    // menu.
    self->RunController->ContinueLevel();
}

FrameTask UiHighscore::ToHighscoreMenu() {
    return MenuHelper::ToMenu(_menuController, Ref<Menu>(_highscoreMenu.Get()));
}

FrameTask UiHighscore::ToRunView() {
    return MenuHelper::ToMenu(_menuController, Ref<Menu>(_runView.Get()));
}

FrameTask UiHighscore::ToGameOverMenu(bool snapped) {
    return MenuHelper::ToMenu(_menuController, Ref<Menu>(_gameOverMenu.Get()),
                              MenuHelper::GameOverPreparation(snapped));
}

// The actions are built when called, not here, so the ad and the menu switch of the next session
// are not created on merely entering the highscore menu. Any menu other than the two named, the
// run view among them, gets the way home.
void UiHighscore::onMenuChangeHandler(const MenuController::MenuChangeEventArgs& arg) {
    const Ref<UiHighscore> self(this);
    if (arg.Next == _gameOverMenu.Get()) {
        _return.Set([self] { return ShowScore(self); });
    } else if (arg.Next == _highscoreMenu.Get()) {
        _return.Set([self] {
            FrameTask advert = AdManager::Show(self->_nextRunAd, nullptr, nullptr, nullptr);
            return NextSession(self, self->ToRunView(), std::move(advert), false);
        });
    } else {
        _return.Set([self] {
            return MenuHelper::BackHomeMessage(self->_menuController, self->_backHomeAd,
                                               LoadingText);
        });
    }
}

}  // namespace mm::game
