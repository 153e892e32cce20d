/*
 * Takes the home scene from creation to its first menu, then lets the action bar and the scene's
 * buttons move the player on. Awake finds the menus, OnEnable starts the language load, and Start
 * hands over to the startUp task, which waits for the language before it wires the action bar and
 * opens a menu. A menu change is reported to onMenuChange, which gives the back button the action
 * that fits the new menu. The methods that open a menu end in toMenu, which holds the action bar
 * locked during the change.
 */
#include "game/presentation/UiHome.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/loop/Application.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/AdManager.h"
#include "game/application/AnalyticsSettings.h"
#include "game/application/ApplicationModel.h"
#include "game/application/ErrorReporting.h"
#include "game/application/IUserStory.h"
#include "game/application/PrivacySettings.h"
#include "game/application/SocialHelper.h"
#include "game/helpers/ComponentHelper.h"
#include "game/helpers/SceneParts.h"
#include "game/input/InputListener.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/presentation/ToggleAction.h"
#include "game/presentation/popups/PopUps.h"

namespace mm::game {

namespace {

// A group that does not exist counts as not on screen, so one missing group is enough to make
// AllAreasIn false.
bool IsIn(const CanvasGroup* group) {
    return group != nullptr && group->Interactable();
}

bool AllAreasIn() {
    return IsIn(ActionBar::OptionsGroup()) && IsIn(ActionBar::CurrencyGroup()) &&
           IsIn(ActionBar::BackGroup());
}

std::string Localized(const char* key) {
    return LocalizationManager::GetLocalizedText(key);
}

// Only polls, once a frame; the loading itself is the task that OnEnable starts. With the language
// already loaded it ends without waiting a frame.
FrameTask WaitForLocalization() {
    while (!LocalizationManager::IsReady()) {
        co_await WaitForNextFrame{};
    }
}

}  // namespace

// Matches by dynamic_cast, so a subclass of T counts as a T and an empty entry is passed over. The
// loop goes on after the first match, because a second one can only be noticed by walking the rest
// of the list.
template <class T>
T* UiHome::pickMenu(const MenuController& controller) {
    T* picked = nullptr;
    for (const Ref<Menu>& menu : controller.Menus) {
        if (T* match = dynamic_cast<T*>(menu.Get())) {
            if (picked != nullptr) {
                throw std::logic_error("UiHome: the menu controller holds two menus of the class " +
                                       std::string(TypeName<T>()));
            }
            picked = match;
        }
    }
    if (picked == nullptr) {
        throw std::logic_error("UiHome: the menu controller holds no menu of the class " +
                               std::string(TypeName<T>()));
    }
    return picked;
}

// `make` is called at the click, not here, so each click gets a fresh task. A click after the
// scene has gone, or while the controller is disabled, does nothing.
template <class Make>
std::function<void()> UiHome::starter(Make make) {
    return [home = Ref<UiHome>(this), make = std::move(make)] {
        if (home && home->IsActiveAndEnabled()) {
            home->StartFrameTask(make(*home));
        }
    };
}

void UiHome::Awake() {
    UiBase::Awake();
    Screen::SetSleepTimeout(Screen::NeverSleep);
    ErrorReporting::Initialize();
    ApplicationModel::Initialize();

    // With several active controllers the first one found is used.
    const std::vector<MenuController*> controllers = SceneParts::Active<MenuController>(*this);
    if (controllers.empty()) {
        throw std::logic_error("UiHome: there is no menu controller below the scene controller");
    }
    _menuController = controllers.front();
    _homeMenu = pickMenu<HomeMenu>(*_menuController);
    _levelsMenu = pickMenu<LevelsMenu>(*_menuController);
    _highscoreMenu = pickMenu<HighscoreMenu>(*_menuController);
    // Keep this the last menu to be picked: Start takes a filled _privacyMenu as the sign that the
    // picks before it succeeded too.
    _privacyMenu = pickMenu<PrivacyMenu>(*_menuController);
    _startupAd =
        PlatformServices::Instance().RemoteConfig().GetString(StartupAdKey, StartupAdDefault);
}

// Tasks start once the controller is enabled, right after its creation.
void UiHome::OnEnable() {
    // OnEnable comes again whenever the controller is switched back on; the flag keeps the
    // language from being loaded a second time.
    if (!_localizationStarted) {
        _localizationStarted = true;
        StartFrameTask(LocalizationManager::LoadLocalization());
    }
}

void UiHome::Start() {
    if (!_privacyMenu) {
        Log::Error(ToString() + ": the scene controller is not set up; the home scene stays empty");
        return;
    }
    const std::pair<Ref<Button>, void (UiHome::*)()> bindings[] = {
        {PlayButton, &UiHome::Play}, {RunButton, &UiHome::Run}, {HomeButton, &UiHome::Home}};
    // The table pairs each button with a member function, so one listener body serves all three. A
    // button the scene leaves unset is skipped.
    for (const auto& [button, action] : bindings) {
        if (button) {
            button->OnClick().AddListener([home = Ref<UiHome>(this), action = action] {
                if (home) {
                    ((*home).*action)();
                }
            });
        }
    }
    StartFrameTask(startUp());
}

FrameTask UiHome::startUp() {
    InputListener::DisableKeys();
    // Must be attached before the first Activate below, or the first menu would open without a
    // back action.
    _menuController->OnChange.AddListener(
        [home = Ref<UiHome>(this)](MenuController::MenuChangeEventArgs& change) {
            if (home) {
                home->onMenuChange(change);
            }
        });
    const TaskHandle loading = PopUps::ShowLoading(Localized(""), WaitForLocalization());
    // Both conditions are needed: the notification has to be finished as well as the language
    // loaded before the first texts are used.
    WaitUntil localized{
        [this, loading] { return !IsFrameTaskRunning(loading) && LocalizationManager::IsReady(); }};
    co_await localized;

    ActionBar::Buttons().OnRanking = starter([](UiHome& home) { return home.ShowRankings(); });
    ActionBar::Buttons().OnPrivacy = starter([](UiHome& home) { return home.ToPrivacyMenu(); });
    ActionBar::RefreshCurrency();

    // A development build asks at every start. Otherwise the question comes only while the terms
    // are not accepted and GDPR applies.
    if (Application::IsDevelopmentBuild() ||
        (!PrivacySettings::TermsAccepted() && PrivacySettings::IsGDPRApplicable())) {
        co_await PopUps::ShowConsent();
    }

    // Comes after the awaited consent question, so the adverts and the analytics settings start
    // with the player's answer already given.
    AdManager::Initialize();
    AnalyticsSettings::Initialize();
    co_await AdManager::WaitOnPlacement(_startupAd, StartupAdSeconds);

    ActionBar::ShowPrivacy();
    ActionBar::ShowRankings();
    ActionBar::ShowCurrency();
    ActionBar::ShowOptions();
    ActionBar::ShowBack();
    while (AllAreasIn()) {
        co_await WaitForNextFrame{};
    }

    // A current level that is still set means the player comes from playing. UiPlay clears it when
    // the player confirms going home in mid-session, and then the levels menu is not asked for.
    Menu* first = ApplicationModel::CurrentLevel() ? _levelsMenu.Get() : nullptr;
    co_await _menuController->Activate(first);
}

// A menu that is none of the four leaves the former back action in place.
void UiHome::onMenuChange(MenuController::MenuChangeEventArgs& change) {
    // The back action may run much later, so it keeps a Ref to the menu left behind instead of the
    // bare pointer.
    const Ref<Menu> previous(change.Previous);
    if (change.Next == _homeMenu.Get()) {
        ActionBar::Buttons().OnReturn = [] { ComponentHelper::Quit(); };
    } else if (change.Next == _levelsMenu.Get()) {
        ActionBar::Buttons().OnReturn = starter([](UiHome& home) { return home.ToHomeMenu(); });
    } else if (change.Next == _highscoreMenu.Get()) {
        ActionBar::Buttons().OnReturn =
            starter([previous](UiHome& home) { return home.ToMenu(previous.Get()); });
    } else if (change.Next == _privacyMenu.Get()) {
        ActionBar::Buttons().OnReturn =
            starter([previous](UiHome& home) { return home.ClosePrivacy(previous.Get()); });
    }
}

void UiHome::Home() {
    StartFrameTask(ToHomeMenu());
}

void UiHome::Play() {
    StartFrameTask(ToLevelsMenu());
}

void UiHome::Run() {
    // _run keeps the handle of the last loading task, which is how a repeated click is recognised.
    if (IsFrameTaskRunning(_run)) {
        return;
    }
    _run = PopUps::ShowLoading(Localized(RunKey), ComponentHelper::LoadSceneAsync(HighscoreScene));
}

FrameTask UiHome::ToHomeMenu() {
    return ToMenu(_homeMenu.Get());
}

FrameTask UiHome::ToLevelsMenu() {
    return ToMenu(_levelsMenu.Get());
}

FrameTask UiHome::ToHighscoreMenu() {
    return ToMenu(_highscoreMenu.Get());
}

FrameTask UiHome::ToPrivacyMenu() {
    return ToMenu(_privacyMenu.Get());
}

FrameTask UiHome::ShowPrivacy() {
    return ToPrivacyMenu();
}

// The pointer is turned into a Ref before the coroutine begins, so that its frame does not carry a
// bare pointer across frames.
FrameTask UiHome::ToMenu(Menu* menu) {
    return toMenu(Ref<Menu>(menu));
}

FrameTask UiHome::toMenu(Ref<Menu> menu) {
    // Lives in the coroutine's frame, so the lock covers the whole wait below and not just this
    // statement.
    const ToggleAction locked(&ActionBar::SetInteractable, false);
    co_await _menuController->WaitOnChange(menu.Get());
}

FrameTask UiHome::ShowRankings() {
    if (SocialHelper::ShowLeaderboardUI()) {
        co_return;
    }
    // Old scores are cleared before the menu opens, and the best score is set only once the change
    // is over, so the player does not see a stale value.
    _highscoreMenu->ResetScores();
    co_await ToHighscoreMenu();
    _highscoreMenu->SetFinalScore(ApplicationModel::UserData().HighScore(), Colors::Green);
}

FrameTask UiHome::ClosePrivacy(Menu* menu) {
    return closePrivacy(Ref<Menu>(menu));
}

FrameTask UiHome::closePrivacy(Ref<Menu> menu) {
    // With both consents still given there is nothing to confirm, and the menu changes at once.
    if (PrivacySettings::AdsConsent() && PrivacySettings::AnalyticsConsent()) {
        co_await ToMenu(menu.Get());
        co_return;
    }
    ComponentHelper::Pause();
    // Shared with both button callbacks, which the dialog keeps for itself. It starts as false, so
    // a dialog that goes away unanswered counts as a no.
    const auto withdraw = std::make_shared<bool>(false);
    Message::MessageContent content;
    content.Message = Localized(WithdrawConsentKey);
    content.ButtonLeft = {{Localized(YesKey), [withdraw] { *withdraw = true; }}};
    content.ButtonRight = {{Localized(NoKey), [withdraw] { *withdraw = false; }}};
    const Ref<Message> dialog(PopUps::ShowMessage(std::move(content)));
    // Two waits in this order: a dialog that has not appeared yet is also "not shown", so the
    // second wait alone would end at once. Both also end when the dialog is destroyed.
    WaitUntil shown{[dialog] { return !dialog || dialog->IsShown(); }};
    co_await shown;
    WaitUntil answered{[dialog] { return !dialog || !dialog->IsShown(); }};
    co_await answered;
    // After a no the privacy menu stays open, so the player can still change the settings there.
    if (*withdraw) {
        co_await PopUps::StopAll();
        co_await ToMenu(menu.Get());
    }
    ComponentHelper::Unpause();
}

}  // namespace mm::game
