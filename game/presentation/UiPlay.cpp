/*
 * Plays one level as a session of SessionRuns runs whose results are added up and measured against
 * the level's target score. The run controller's events drive it: collecting feeds the newest
 * entry of _runs, and the end of a run leads through gameOverHandler either to the offer to
 * continue or straight to showScore. From the score menu the player goes on to the next run, buys
 * one extra run, starts a new session or leaves for the home scene. The steps are coroutines that
 * hold a Ref to the controller, and the back button's action is replaced at each menu change.
 */
#include "game/presentation/UiPlay.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/AdManager.h"
#include "game/ads/PlayModel.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ILevelPreset.h"
#include "game/application/IUserLevel.h"
#include "game/application/IUserStory.h"
#include "game/application/StoryHelper.h"
#include "game/audio/AudioController.h"
#include "game/helpers/ComponentHelper.h"
#include "game/helpers/SceneParts.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/GoalIntroView.h"
#include "game/presentation/ISnapMenu.h"
#include "game/presentation/ITimeoutMenu.h"
#include "game/presentation/MenuHelper.h"
#include "game/presentation/RunView.h"
#include "game/presentation/ScoreMenu.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

using MenuTable = std::map<std::type_index, Menu*>;

// The lookup is by exact class, not by base class, so a menu of a class derived from T is not
// found under T. That exact match is also what makes the static_cast correct.
template <class T>
T& MenuOf(const MenuTable& menus, const Component& owner) {
    const auto found = menus.find(typeid(T));
    if (found == menus.end()) {
        throw std::logic_error(owner.ToString() + ": the menu controller has no " +
                               std::string(TypeName<T>()));
    }
    return static_cast<T&>(*found->second);
}

IAnalyticsService& Analytics() {
    return PlatformServices::Instance().Analytics();
}

int Currency() {
    return ApplicationModel::UserData().Currency();
}

// The preparation of the menu's variant I, or none when the menu has no such variant.
template <class I>
FrameTask PrepareVariant(IPreparable& menu) {
    auto* variant = dynamic_cast<I*>(&menu);
    return variant != nullptr ? variant->Prepare() : FrameTask();
}

}  // namespace

// Stops with an exception when a menu is missing or doubled, so the later methods use the four
// menu references without testing them.
void UiPlay::Awake() {
    UiBase::Awake();
    _menuController = SceneParts::FirstActive<MenuController>(*this);
    if (!_menuController) {
        throw std::logic_error(ToString() + " has no active menu controller");
    }
    MenuTable menus;
    for (const Ref<Menu>& menu : _menuController->Menus) {
        // Through a plain pointer: typeid of a call is evaluated, which clang warns of.
        Menu* const each = menu.Get();
        // Empty entries are skipped. emplace leaves the table alone and reports false when the
        // class is already there, which is how a duplicate shows.
        if (each != nullptr && !menus.emplace(typeid(*each), each).second) {
            throw std::logic_error(ToString() +
                                   ": the menu controller has two menus of the class of " +
                                   menu->ToString());
        }
    }
    _runView = MenuOf<game::RunView>(menus, *this);
    _gameOverMenu = MenuOf<game::GameOverMenu>(menus, *this);
    _scoreMenu = MenuOf<game::ScoreMenu>(menus, *this);
    _goalIntro = MenuOf<GoalIntroView>(menus, *this);

    // The adverts, the price and the reward are read once here and stay the same for as long as
    // the scene lives.
    const IRemoteConfig& remote = PlatformServices::Instance().RemoteConfig();
    _backHomeAd = remote.GetString(BackHomeAdKey, BackHomeAdDefault);
    _nextSessionAd = remote.GetString(NextSessionAdKey, NextSessionAdDefault);
    _nextRunAd = remote.GetString(NextRunAdKey, NextRunAdDefault);
    _runPrice = remote.GetInt(RunPriceKey, RunPriceDefault);
    _reward = remote.GetInt(RewardKey, RewardDefault);
}

void UiPlay::Start() {
    if (!RunController) {
        throw std::logic_error(ToString() + " has no run controller");
    }
    // Checked before any task starts, because levelIndex dereferences the current level without a
    // test of its own.
    if (!ApplicationModel::CurrentLevel()) {
        throw std::logic_error(ToString() + ": no level to play; the levels menu chooses one");
    }
    StartFrameTask(Starting(Ref<UiPlay>(this)));
}

FrameTask UiPlay::Starting(Ref<UiPlay> self) {
    Analytics().LevelStart(self->levelIndex());
    ActionBar::BackAsQuit(false);
    ActionBar::HideRankings();
    ActionBar::HidePrivacy();
    // The scene's own bar knows the balance only from here: the menus show it before any change.
    ActionBar::RefreshCurrency();
    // Before the first menu is activated, so that this first change already reaches
    // onMenuChangeHandler and the back button has an action when it is shown.
    self->wireListeners();
    // The goal intro presents the goal while it opens.
    FrameTask intro = self->_menuController->Activate(nullptr);
    co_await intro;
    ActionBar::ShowBack();
    // The first run starts while the goal intro is still on screen.
    co_await nextSession(self, {}, {}, PlayModel::IsFirstRun());
    co_await self->ToRunView();
}

// Each listener holds a Ref and tests it first, since an event or a click can still arrive when
// the controller is gone.
void UiPlay::wireListeners() {
    const Ref<UiPlay> self(this);
    _menuController->OnChange.AddListener([self](MenuController::MenuChangeEventArgs& arg) {
        if (self) {
            self->onMenuChangeHandler(arg);
        }
    });
    _scoreMenu->ContinueButton().AddListener([self](PricedButton& button) {
        if (!self) {
            return;
        }
        // The advert is chosen at the click and shown once the price is paid.
        FrameTask advert = AdManager::Show(self->_nextRunAd, {}, {}, {});
        // The button passes its own price on: nextRun takes no money when it is zero, otherwise it
        // spends that amount before anything else.
        self->start(nextRun(self, self->ToRunView(), std::move(advert), button.GetPrice()));
    });
    _scoreMenu->CompletedButton().OnClick().AddListener([self] {
        if (self) {
            self->start(ToHomeScene(self));
        }
    });
    const std::shared_ptr<const ILevelPreset> preset = level();
    _goalIntro->SetGoal(preset->TargetScore());
    _goalIntro->SetTime(preset->TargetTime());
    _gameOverMenu->SetReward(_reward);
    _gameOverMenu->GetReward().OnClick().AddListener([self] {
        if (self) {
            self->start(watchAdHandler(self));
        }
    });

    game::RunController& run = *RunController;
    const Ref<game::RunController> runRef = RunController;
    // The one connection that runs the other way: here the view reports a value to the run
    // controller.
    _runView->SetHealthCheck([runRef](float value) {
        if (runRef) {
            runRef->HealthCheck(value);
        }
    });
    // Both ways a run can end share gameOverHandler; the flag only selects the notification, the
    // analytics type and the variant of the game-over menu.
    run.OnSnap.AddListener([self] {
        if (self) {
            self->start(gameOverHandler(self, true));
        }
    });
    run.OnTimeout.AddListener([self] {
        if (self) {
            self->start(gameOverHandler(self, false));
        }
    });
    run.OnHit.AddListener([self](float value) {
        if (self) {
            self->_runView->AddHit(value);
        }
    });
    run.OnMultiplyCountdown.AddListener([self](int secondsLeft) {
        if (self) {
            self->_runView->MultiplyCountdown(secondsLeft);
        }
    });
    run.OnCollect.AddListener([self](int value) {
        if (self) {
            self->collectHandler(value);
        }
    });
    run.OnTimerProgress.AddListener([self](int secondsLeft) {
        if (self) {
            // Zero is left out on purpose of the blinking range, which goes from 1 up to and
            // including TimeBlinksAt.
            self->_runView->SetTime(secondsLeft, false,
                                    secondsLeft > 0 && secondsLeft <= TimeBlinksAt);
        }
    });
}

void UiPlay::start(FrameTask task) {
    StartFrameTask(std::move(task));
}

// ---- Menus ----

void UiPlay::resetScoreMenu() {
    _scoreMenu->ResetScores();
    _scoreMenu->SetInProgress(true);
    _scoreMenu->SetGoodScore(false);
    _scoreMenu->SetBadScore(false);
    _scoreMenu->SetGoal(level()->TargetScore());
}

FrameTask UiPlay::ToScoreMenu() {
    return ToMenu(Ref<UiPlay>(this), _scoreMenu.Get(), nullptr);
}

FrameTask UiPlay::ToRunView() {
    return ToMenu(Ref<UiPlay>(this), _runView.Get(), nullptr);
}

FrameTask UiPlay::ToSnapMenu() {
    // The function is handed to the menu controller, which calls it with the menu to prepare; a
    // game-over menu without this variant gets an empty task.
    return ToMenu(Ref<UiPlay>(this), _gameOverMenu.Get(), &PrepareVariant<ISnapMenu>);
}

FrameTask UiPlay::ToTimeoutMenu() {
    return ToMenu(Ref<UiPlay>(this), _gameOverMenu.Get(), &PrepareVariant<ITimeoutMenu>);
}

FrameTask UiPlay::ToMenu(Ref<UiPlay> self, Menu* next, MenuController::PrepareFunction prepare) {
    // Set at every change, also when it is null, so that the snap or timeout preparation of an
    // earlier change does not stay behind for the next menu.
    self->_menuController->Prepare = std::move(prepare);
    co_await self->_menuController->WaitOnChange(next);
}

// ---- Scores ----

bool UiPlay::IsCompleted(int& total) const {
    total = 0;
    // Calling an accumulator with 0 adds nothing and returns its total. Without runs the sum is 0.
    for (const Accumulator& run : _runs) {
        total += run(0);
    }
    return total >= level()->TargetScore();
}

// Enters the newest run's result on the score menu. The continue button is settled before the menu
// opens, the scores are filled in afterwards, and the verdict follows once the session has its
// SessionRuns results. It must be called once per finished run, because each call appends to
// _session.Runs.
FrameTask UiPlay::showScore(Ref<UiPlay> self) {
    UiPlay& play = *self;
    ScoreMenu& menu = *play._scoreMenu;
    // Counted afresh at each use, because the erase further down changes the size.
    const auto runs = [&play] { return static_cast<int>(play._runs.size()); };
    menu.SetInProgress(runs() < SessionRuns);
    menu.SetBadScore(false);

    PricedButton& next = menu.ContinueButton();
    int total = 0;
    const bool complete = play.IsCompleted(total);
    // Before the last regular run the button is free. Right after it, a session that missed the
    // target may buy one more run if the balance covers the price. After the extra run the count
    // is above SessionRuns, so the first branch hides the button and no second one can be bought.
    if (runs() != SessionRuns || complete) {
        next.SetActivePrice(false);
        ComponentHelper::SetActive(next, runs() < SessionRuns);
    } else if (Currency() < play._runPrice) {
        next.SetActivePrice(false);
        ComponentHelper::SetActive(next, false);
    } else {
        next.SetPrice(play._runPrice);
        ComponentHelper::SetActive(next, true);
    }

    co_await play.ToScoreMenu();

    // Read before the erase: if the newest run is itself the lowest, back() would afterwards be a
    // different run.
    const int last = play.lastTotal();
    // Keeps every result, also the one that _runs drops, so its size later tells whether an extra
    // run was played.
    play._session.Runs.push_back(last);
    if (runs() <= SessionRuns) {
        menu.SetScore(runs() - 1, last, false, Colors::Yellow);
    } else {
        // The bought extra run: the lowest result goes, the earliest of equals.
        const auto lowest = std::min_element(
            play._runs.begin(), play._runs.end(),
            [](const Accumulator& a, const Accumulator& b) { return a(0) < b(0); });
        // Taken before the erase, which invalidates the iterator. Were SessionRuns 3 with results
        // 40, 20, 30 and an extra 50, position would be 1: the 20 goes, row 1 shows 50 and the
        // total becomes 120. Had the extra run been 10, position would be 3 and no row would
        // change.
        const auto position = static_cast<int>(lowest - play._runs.begin());
        play._runs.erase(lowest);
        if (position < SessionRuns) {
            menu.SetScore(position, last, true, Colors::Yellow);
        }
    }
    // Worked out again, since dropping the lowest run changes the total that was computed before
    // the menu opened.
    const bool completed = play.IsCompleted(total);
    // Also true after the extra run, because the erase has brought the count back to SessionRuns;
    // the session is then judged a second time.
    if (runs() >= SessionRuns) {
        co_await WaitForSeconds{1};
        play.showFinalScore(total, completed);
    } else {
        menu.SetFinalScore(total, Colors::Yellow);
    }
}

void UiPlay::showFinalScore(int total, bool completed) {
    // Holding the pointer keeps this level alive while the current level is switched to the next
    // one below.
    const std::shared_ptr<const IUserLevel> current = ApplicationModel::CurrentLevel();
    // The total is committed whether or not the target was reached, and before the next level is
    // unlocked.
    ApplicationModel::CommitScore(*current, total);
    _session.Total = total;
    _session.Target = level()->TargetScore();
    _session.Passed = completed;
    _session.ExtraRun = static_cast<int>(_session.Runs.size()) > SessionRuns;
    OnSessionJudged.Invoke(_session);
    AudioController& audio = AudioController::Instance();
    if (completed) {
        _scoreMenu->SetGoodScore(true);
        _scoreMenu->SetFinalScore(total, Colors::Green);
        audio.Crowd().Play();
        ComponentHelper::SetActive(_scoreMenu->CompletedButton(), true);
        ActionBar::HideBack();
        // With no level unlocked the current one stays set. Either way a level remains current,
        // which makes the home scene open on its levels menu.
        if (const auto unlocked = ApplicationModel::UnlockNextLevel(*current)) {
            ApplicationModel::SetCurrentLevel(unlocked.get());
        }
        return;
    }
    _scoreMenu->SetBadScore(true);
    _scoreMenu->SetFinalScore(total, Colors::Red);
    audio.Slam().Play();
    ActionBar::AnimateBack(true);
    const Ref<UiPlay> self(this);
    // Replaces the question about going home that opening the score menu had installed. It lasts
    // until the next menu change, so during the new session's runs the back button asks again.
    setReturn([self] {
        return nextSession(self, self->ToRunView(),
                           AdManager::Show(self->_nextSessionAd, {}, {}, {}), false);
    });
}

// ---- The end of a run ----

FrameTask UiPlay::gameOverHandler(Ref<UiPlay> self, bool snap) {
    // A continued run ends more than once and is reported each time. The watch is restarted only
    // by newRun, so the time counts from the start of the run, not from the continue.
    Analytics().GameOver(self->levelIndex(), {{"type", snap ? "Snap" : "Timeout"},
                                              {"time", self->_runWatch.ElapsedSeconds()},
                                              {"score", self->lastTotal()}});
    co_await MenuHelper::ShowGameOver(snap, GameOverSeconds);
    // The continue is offered only when a rewarded advert is ready, or in any development build.
    // From the offer the player either watches, which leads to watchAdHandler, or goes back, which
    // leads to showScore.
    if (Application::IsDevelopmentBuild() || AdManager::IsReady(PlayModel::RewardedPlacement)) {
        FrameTask offer = snap ? self->ToSnapMenu() : self->ToTimeoutMenu();
        co_await offer;
    } else {
        co_await showScore(self);
    }
}

FrameTask UiPlay::watchAdHandler(Ref<UiPlay> self) {
    // Shared with the callback, and false until a reward is granted, so an advert that ends
    // without a reward counts as not watched.
    auto watched = std::make_shared<bool>(false);
    FrameTask reward = PlayModel::GetReward([watched](bool granted) { *watched = granted; });
    co_await reward;
    // The player went back while the advert played: the score is already shown.
    if (self->_menuController->Current() != self->_gameOverMenu.Get()) {
        co_return;
    }
    if (!*watched) {
        co_await showScore(self);
        co_return;
    }
    ApplicationModel::AdCurrency(self->_reward);
    ActionBar::RefreshCurrency();
    Analytics().AdComplete(true, {{"balance", Currency()}, {"level", self->levelIndex()}});
    ++self->_session.Continues;
    // The run view is brought back first, so that the run does not move on behind the game-over
    // menu. newRun is not called here, which is why the accumulator keeps its points.
    co_await self->ToRunView();
    // The same run goes on, with the same score.
    self->RunController->ContinueLevel();
}

// ---- Sessions and runs ----

FrameTask UiPlay::nextRun(Ref<UiPlay> self, FrameTask startCondition, FrameTask waitOnAd,
                          int runPrice) {
    if (runPrice != 0) {
        self->spend(runPrice);
    }
    // The order is price, advert, menu change, run. An empty task is skipped; the session's first
    // run at scene start passes two of them and begins without waiting.
    if (!waitOnAd.IsEmpty()) {
        co_await waitOnAd;
    }
    if (!startCondition.IsEmpty()) {
        co_await startCondition;
    }
    // The new accumulator must be in place before the level starts, or the first points would go
    // to the previous run.
    self->newRun();
    self->RunController->StartLevel(*self->level(), 0);
}

// Does not check the balance itself; showScore puts a price on the button only when the balance
// covers it.
void UiPlay::spend(int runPrice) {
    ApplicationModel::AdCurrency(-runPrice);
    ActionBar::RefreshCurrency();
    ItemSpentEvent item;
    item.currencyType = AcquisitionType::Soft;
    item.transactionContext = "nextRun";
    item.amount = static_cast<float>(runPrice);
    item.itemId = "Currency";
    // Read after the deduction, so the event carries what is left.
    item.balance = static_cast<float>(Currency());
    item.level = std::to_string(levelIndex());
    Analytics().ItemSpent(item);
}

FrameTask UiPlay::nextRunWithHelp(Ref<UiPlay> self) {
    self->newRun();
    // The timer is hidden for the length of the tutorial and comes back once StartLevel has
    // finished waiting for it.
    self->_runView->ShowTimer(false, false);
    // The run's clock stands still until the tutorial is over.
    FrameTask run = self->RunController->StartLevel(self->_runView->ShowHelp(), self->level(), 0);
    co_await run;
    self->_runView->ShowTimer(true, true);
}

// Counts the session, drops the old results and starts the first run, with or without the
// tutorial. The first run of a session is free, hence the price of 0.
FrameTask UiPlay::nextSession(Ref<UiPlay> self, FrameTask startCondition, FrameTask waitOnAd,
                              bool showHelp) {
    IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
    // The count is kept across starts of the game. A missing entry reads as 0, so the first
    // session is number 1, and it is saved at once so that it does not depend on how the session
    // ends.
    const int count = settings.GetInt(PlayModel::SessionCountKey, 0) + 1;
    settings.SetInt(PlayModel::SessionCountKey, count);
    settings.Save();
    Analytics().CustomEvent(PlayModel::SessionCountKey, {{"count", count}});
    self->_runs.clear();
    self->_session = Session{};
    if (!showHelp) {
        co_await nextRun(self, std::move(startCondition), std::move(waitOnAd), 0);
    } else {
        if (!startCondition.IsEmpty()) {
            co_await startCondition;
        }
        // Started as a task of its own and not awaited: it lasts until the tutorial is over, while
        // the caller in Starting still has to bring up the run view.
        self->start(nextRunWithHelp(self));
    }
    // Only now: the last session's results stay until the new one's first run has started.
    self->resetScoreMenu();
}

// Puts a fresh accumulator at the end of _runs; from then on collectHandler and lastTotal work on
// that one.
void UiPlay::newRun() {
    _runWatch.Restart();
    _runView->SetScore(0, true);
    _runs.push_back(PlayModel::NewRun());
}

void UiPlay::collectHandler(int value) {
    if (_runs.empty()) {
        // Between clearing _runs and the next newRun there is no run that could take the points.
        return;
    }
    // The accumulator adds the value and returns the new total: a run at 7 that collects 3 shows
    // 10.
    _runView->SetScore(_runs.back()(value), true);
}

// ---- Leaving ----

FrameTask UiPlay::ToHomeScene(Ref<UiPlay> self) {
    // Takes the getter and not the group, so each use asks the action bar for its present state.
    const auto in = [](CanvasGroup* (*area)()) { return MenuHelper::IsIn(area()); };
    if (in(ActionBar::CurrencyGroup)) {
        ActionBar::HideCurrency();
    }
    if (in(ActionBar::OptionsGroup)) {
        ActionBar::HideOptions();
    }
    // The back area can be gone already, since a completed level hides it in showFinalScore.
    if (in(ActionBar::BackGroup)) {
        ActionBar::HideBack();
    }
    while (in(ActionBar::OptionsGroup) && in(ActionBar::CurrencyGroup) &&
           in(ActionBar::BackGroup)) {
        co_await WaitForNextFrame{};
    }
    // Possibly no menu is current. Otherwise the advert waits until the closing menu no longer
    // takes input.
    if (Menu* current = self->_menuController->Current()) {
        current->Close(true);
        while (current->IsInteractable()) {
            co_await WaitForNextFrame{};
        }
    }
    FrameTask advert = AdManager::Show(self->_backHomeAd, {}, {}, {});
    if (!advert.IsEmpty()) {
        co_await advert;
    }
    // The home scene starts at normal speed, also when the question paused this one (whose
    // unpause never comes, the scene being replaced).
    ComponentHelper::Unpause();
    Time::SetTimeScale(1);
    AudioController::Instance().SetPitch(1);
    // Ends with this scene.
    co_await MenuHelper::ShowLoading("", ComponentHelper::LoadSceneAsync(HomeScene));
}

// Runs at every menu change and overwrites the back action, so an action meant for one menu must
// be set after the change to it.
void UiPlay::onMenuChangeHandler(MenuController::MenuChangeEventArgs& arg) {
    const Ref<UiPlay> self(this);
    if (arg.Next == _gameOverMenu.Get()) {
        // Giving up the continue: the run's result is shown.
        setReturn([self] { return showScore(self); });
    } else {
        setReturn([self] { return backHomeMessage(self); });
    }
}

// The action is built at the press, so the menu changes and adverts inside it belong to that
// press. _returning swallows further presses until the action has finished, for example while the
// question about going home is open.
void UiPlay::setReturn(std::function<FrameTask()> action) {
    ActionBar::OnReturn = [self = Ref<UiPlay>(this), action = std::move(action)] {
        if (!self || self->_returning) {
            return;
        }
        self->_returning = true;
        self->start(Returning(self, action()));
    };
}

FrameTask UiPlay::Returning(Ref<UiPlay> self, FrameTask action) {
    co_await action;
    // Reached only when the whole action has run; one that replaces the scene leaves the flag set,
    // and the controller goes with the scene.
    self->_returning = false;
}

FrameTask UiPlay::backHomeMessage(Ref<UiPlay> self) {
    ComponentHelper::Pause();
    auto yes = std::make_shared<bool>(false);
    Message::MessageContent content;
    content.Message = LocalizationManager::GetLocalizedText("Return to home menu?");
    content.ButtonLeft = {LocalizationManager::GetLocalizedText("YES"), [yes] { *yes = true; }};
    content.ButtonRight = {LocalizationManager::GetLocalizedText("NO"), [yes] { *yes = false; }};
    const Ref<Message> dialog(PopUps::ShowMessage(std::move(content)));
    // Without a dialog the answer stays no and the game is simply unpaused.
    if (dialog) {
        // First wait for the dialog to appear, then for it to go; the second condition alone would
        // already hold before it is on screen.
        WaitUntil shown{[dialog] { return !dialog || dialog->IsShown(); }};
        co_await shown;
        WaitUntil answered{[dialog] { return !dialog || !dialog->IsShown(); }};
        co_await answered;
    }
    if (*yes) {
        co_await PopUps::StopAll();
        // Tells the home scene that the player left the level, so it does not open on the levels
        // menu. From here on levelIndex must not be called, as it dereferences the current level.
        ApplicationModel::SetCurrentLevel(nullptr);
        co_await ToHomeScene(self);
    }
    ComponentHelper::Unpause();
}

// ---- The level ----

std::shared_ptr<const ILevelPreset> UiPlay::level() const {
    return ApplicationModel::GetPreset();
}

int UiPlay::levelIndex() const {
    return StoryHelper::LevelIndex(*ApplicationModel::CurrentLevel());
}

// Gives 0 before the first run, so it can be called at any time in a session.
int UiPlay::lastTotal() const {
    return _runs.empty() ? 0 : _runs.back()(0);
}

}  // namespace mm::game
