/*
 * Static steps shared by play scenes, many of them coroutines that chain pop-ups, menu changes and
 * the return home. ShowGameOver and ShowLoading both go through ShowAndWait, which learns that a
 * notification's condition has ended from a shared flag set by Flagging. BackHomeMessage pauses,
 * asks, and after a yes runs ToHomeScene, which closes the current menu, shows an advert and loads
 * the scene. ForwardRunToView connects a run and its view through callbacks.
 */
#include "game/presentation/MenuHelper.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/PlayModel.h"
#include "game/application/ApplicationModel.h"
#include "game/audio/AudioController.h"
#include "game/helpers/ComponentHelper.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/ISnapMenu.h"
#include "game/presentation/ITimeoutMenu.h"
#include "game/presentation/RunView.h"
#include "game/presentation/popups/PopUps.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

constexpr const char* NormalTrigger = "Normal";

// Reaches the variant interface from the IPreparable side of the same object; when the cast gives
// null, the menu yields an empty task.
template <class Variant>
FrameTask PrepareVariant(IPreparable& menu) {
    auto* variant = dynamic_cast<Variant*>(&menu);
    return variant != nullptr ? variant->Prepare() : FrameTask{};
}

}  // namespace

// An area the scene lacks counts as out, so its Show call is still made here, whereas
// HideCurrencyAndOptions skips it.
void MenuHelper::ShowCurrencyAndOptions() {
    if (!IsIn(ActionBar::CurrencyGroup())) {
        ActionBar::ShowCurrency();
    }
    if (!IsIn(ActionBar::OptionsGroup())) {
        ActionBar::ShowOptions();
    }
}

void MenuHelper::HideCurrencyAndOptions() {
    if (IsIn(ActionBar::CurrencyGroup())) {
        ActionBar::HideCurrency();
    }
    if (IsIn(ActionBar::OptionsGroup())) {
        ActionBar::HideOptions();
    }
}

FrameTask MenuHelper::ShowGameOver(bool snap, float gameSeconds) {
    using Show = TaskHandle (*)(FrameTask);
    // The casts give both branches one pointer type and settle which overload is meant, which the
    // conditional operator could not do by itself.
    const Show show =
        snap ? static_cast<Show>(&PopUps::ShowSnap) : static_cast<Show>(&PopUps::ShowTimeout);
    return ShowAndWait(show, ComponentHelper::AsEnumerator(WaitForSeconds{gameSeconds}));
}

FrameTask MenuHelper::ShowLoading(std::string message, FrameTask condition) {
    // The closure owns the message, because the coroutine that calls it outlives this function's
    // own parameters.
    return ShowAndWait(
        [message = std::move(message)](FrameTask shown) {
            return PopUps::ShowLoading(message, std::move(shown));
        },
        std::move(condition));
}

FrameTask MenuHelper::ShowAndWait(std::function<TaskHandle(FrameTask)> show, FrameTask condition) {
    // Shared, because Flagging sets the flag from its own coroutine frame, and either frame may be
    // destroyed first.
    auto ended = std::make_shared<bool>(false);
    // The manager's routine ends with the condition, which marks its end.
    if (show(Flagging(std::move(condition), ended))) {
        WaitUntil over{[ended] { return *ended; }};
        co_await over;
    }
}

FrameTask MenuHelper::Flagging(FrameTask task, std::shared_ptr<bool> ended) {
    co_await task;
    *ended = true;
}

MenuController::PrepareFunction MenuHelper::GameOverPreparation(bool snap) {
    return snap ? PrepareVariant<ISnapMenu> : PrepareVariant<ITimeoutMenu>;
}

FrameTask MenuHelper::ToMenu(Ref<MenuController> controller, Ref<Menu> next,
                             MenuController::PrepareFunction prepare) {
    if (!controller || !next) {
        co_return;
    }
    // The setting outlasts this change, so each call sets it anew; the default nullptr makes
    // PrepareCore fall back to DefaultPrepare.
    controller->Prepare = std::move(prepare);
    co_await controller->WaitOnChange(next.Get());
}

bool MenuHelper::CanOfferReward() {
    return Application::IsDevelopmentBuild() || AdManager::IsReady(PlayModel::RewardedPlacement);
}

FrameTask MenuHelper::BackHomeMessage(Ref<MenuController> controller, std::string backHomeAd,
                                      std::string loadingMessage) {
    ComponentHelper::Pause();
    // Shared with the button callbacks, which belong to the dialog. It stays false when the dialog
    // goes away without a click, which then counts as a no.
    auto yes = std::make_shared<bool>(false);
    Message::MessageContent question;
    question.Message = LocalizationManager::GetLocalizedText(ReturnHomeQuestion);
    question.ButtonLeft = {LocalizationManager::GetLocalizedText(Yes), [yes] { *yes = true; }};
    question.ButtonRight = {LocalizationManager::GetLocalizedText(No), [yes] { *yes = false; }};
    const Ref<Message> dialog(PopUps::ShowMessage(std::move(question)));
    // Named: a condition that lives in a temporary of the co_await dies before it is tested.
    WaitUntil shown{[dialog] { return !dialog || dialog->IsShown(); }};
    co_await shown;
    // A second wait is needed because the dialog may not be shown yet right after the request;
    // testing only for "not shown" could then pass before the player has seen the question.
    WaitUntil answered{[dialog] { return !dialog || !dialog->IsShown(); }};
    co_await answered;
    if (*yes) {
        co_await PopUps::StopAll();
        ApplicationModel::SetCurrentLevel(nullptr);
        co_await ToHomeScene(controller, std::move(backHomeAd), std::move(loadingMessage));
    }
    ComponentHelper::Unpause();
}

FrameTask MenuHelper::ToHomeScene(Ref<MenuController> controller, std::string backHomeAd,
                                  std::string loadingMessage) {
    if (IsIn(ActionBar::CurrencyGroup())) {
        ActionBar::HideCurrency();
    }
    if (IsIn(ActionBar::OptionsGroup())) {
        ActionBar::HideOptions();
    }
    if (IsIn(ActionBar::BackGroup())) {
        ActionBar::HideBack();
    }
    WaitUntil areasOut{[] {
        return !IsIn(ActionBar::OptionsGroup()) || !IsIn(ActionBar::CurrencyGroup()) ||
               !IsIn(ActionBar::BackGroup());
    }};
    co_await areasOut;
    if (const Ref<Menu> current(controller ? controller->Current() : nullptr); current) {
        current->Close(true);
        WaitUntil closed{[current] { return !current || !current->IsInteractable(); }};
        co_await closed;
    }
    // An empty task means there is no advert to wait for, and the way home goes on directly.
    if (FrameTask advert = AdManager::Show(backHomeAd, {}, {}, {}); !advert.IsEmpty()) {
        co_await advert;
    }
    ComponentHelper::Unpause();
    // Set after Unpause, which gives back the time scale from before the pause; in the other order
    // a slow-motion scale could return.
    Time::SetTimeScale(1);
    AudioController::Instance().SetPitch(1);
    co_await ShowLoading(LocalizationManager::GetLocalizedText(loadingMessage),
                         ComponentHelper::LoadSceneAsync(HomeScene));
}

// The view must not be empty, as it is used at once. The callbacks hold Refs and test them, so a
// run or view that is destroyed first is skipped. Call this once for each pair: a second call adds
// the listeners again, and every hit would reach the view twice.
void MenuHelper::ForwardRunToView(RunController& run, Ref<RunView> view, int timeBlinksAt) {
    view->SetHealthCheck([run = Ref<RunController>(&run)](float value) {
        if (run) {
            run->HealthCheck(value);
        }
    });
    run.OnHit.AddListener([view](float value) {
        if (view) {
            view->AddHit(value);
        }
    });
    run.OnMultiplyCountdown.AddListener([view](int secondsLeft) {
        if (view) {
            view->MultiplyCountdown(secondsLeft);
        }
    });
    run.OnTimerProgress.AddListener([view, timeBlinksAt](int secondsLeft) {
        if (view) {
            // With timeBlinksAt at 5, the time blinks from 5 down to 1 second left, but not at 6
            // and not at 0.
            view->SetTime(secondsLeft, false, secondsLeft > 0 && secondsLeft <= timeBlinksAt);
        }
    });
}

void MenuHelper::ResetButton(Button& button) {
    button.SetInteractable(true);
    button.SetEnabled(false);
    button.SetEnabled(true);
    // The animator is optional; a button without one is done after the disable and enable.
    if (auto* machine = button.GetComponent<Animator>()) {
        machine->SetTrigger(NormalTrigger);
    }
}

}  // namespace mm::game
