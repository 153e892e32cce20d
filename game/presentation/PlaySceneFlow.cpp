/*
 * Coroutines that take a play scene from one screen to the next: changing menus with a chosen
 * preparation, flashing the game-over notification, and asking about and making the return home.
 * Game-over and loading notifications are awaited through WaitWhileRunning, which watches the
 * handle of their task in the engine. BackHomeMessage pauses first and hands over to ToHomeScene
 * only after a yes.
 */
#include "game/presentation/PlaySceneFlow.h"

#include <memory>
#include <utility>

#include "engine/loop/Application.h"
#include "engine/loop/Engine.h"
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
#include "game/presentation/PopUps.h"

namespace mm::game {

namespace {

// The cast goes from the IPreparable side to another interface of the same menu; a menu that does
// not implement it yields an empty task.
template <class Variant>
FrameTask PrepareVariant(IPreparable& menu) {
    auto* variant = dynamic_cast<Variant*>(&menu);
    return variant != nullptr ? variant->Prepare() : FrameTask{};
}

bool Interactable(const CanvasGroup* group) {
    return group != nullptr && group->Interactable();
}

}  // namespace

const MenuController::PrepareFunction PlaySceneFlow::SnapPreparation = PrepareVariant<ISnapMenu>;
const MenuController::PrepareFunction PlaySceneFlow::TimeoutPreparation =
    PrepareVariant<ITimeoutMenu>;

FrameTask PlaySceneFlow::ToMenu(Ref<MenuController> controller, Ref<Menu> menu,
                                MenuController::PrepareFunction prepare) {
    if (!controller || !menu) {
        co_return;
    }
    // Stays in force after this change, until something sets it again; an empty function brings
    // back DefaultPrepare.
    controller->Prepare = std::move(prepare);
    co_await controller->WaitOnChange(menu.Get());
}

// Tests the handle before the first wait, so a task that is not running costs no frame.
FrameTask PlaySceneFlow::WaitWhileRunning(TaskHandle handle) {
    while (Engine::Current().Tasks().IsRunning(handle)) {
        co_await WaitForNextFrame{};
    }
}

FrameTask PlaySceneFlow::ShowGameOver(bool snapped) {
    FrameTask shown = ComponentHelper::AsEnumerator(WaitForSeconds{GameOverSeconds});
    // Only the chosen branch of the conditional is evaluated, so the task is moved exactly once.
    co_await WaitWhileRunning(snapped ? PopUps::ShowSnap(std::move(shown))
                                      : PopUps::ShowTimeout(std::move(shown)));
}

bool PlaySceneFlow::CanOfferReward() {
    // In a development build the left side decides, and the advert manager is not asked.
    return Application::IsDevelopmentBuild() || AdManager::IsReady(PlayModel::RewardedPlacement);
}

FrameTask PlaySceneFlow::BackHomeMessage(Ref<MenuController> controller, std::string backHomeAd,
                                         std::string loadingText) {
    ComponentHelper::Pause();
    // Held jointly by this coroutine and both button callbacks, so the answer can still be read
    // after the dialog and its callbacks are gone.
    auto yes = std::make_shared<bool>(false);
    Message::MessageContent question{
        LocalizationManager::GetLocalizedText(ReturnHomeQuestion),
        Message::MessageContent::ButtonContent{LocalizationManager::GetLocalizedText(Yes),
                                               [yes] { *yes = true; }},
        Message::MessageContent::ButtonContent{LocalizationManager::GetLocalizedText(No),
                                               [yes] { *yes = false; }}};
    Ref<Message> dialog(PopUps::ShowMessage(std::move(question)));
    co_await WaitUntil{[dialog] { return !dialog || dialog->IsShown(); }};
    co_await WaitUntil{[dialog] { return !dialog || !dialog->IsShown(); }};
    if (*yes) {
        co_await PopUps::StopAll();
        ApplicationModel::SetCurrentLevel(nullptr);
        co_await ToHomeScene(controller, std::move(backHomeAd), std::move(loadingText));
    }
    ComponentHelper::Unpause();
}

FrameTask PlaySceneFlow::ToHomeScene(Ref<MenuController> controller, std::string backHomeAd,
                                     std::string loadingText) {
    if (Interactable(ActionBar::CurrencyGroup())) {
        ActionBar::HideCurrency();
    }
    if (Interactable(ActionBar::OptionsGroup())) {
        ActionBar::HideOptions();
    }
    if (Interactable(ActionBar::BackGroup())) {
        ActionBar::HideBack();
    }
    co_await WaitUntil{[] {
        return !Interactable(ActionBar::OptionsGroup()) ||
               !Interactable(ActionBar::CurrencyGroup()) || !Interactable(ActionBar::BackGroup());
    }};
    // Without a controller there is no menu to close, and the way home continues with the advert.
    if (controller) {
        if (Ref<Menu> current(controller->Current()); current) {
            current->Close(true);
            co_await WaitUntil{[current] { return !current || !current->IsInteractable(); }};
        }
    }
    // The task is kept in the if statement so that it can be tested before it is awaited; an empty
    // one means no advert is shown.
    if (FrameTask advert = AdManager::Show(backHomeAd, nullptr, nullptr, nullptr);
        !advert.IsEmpty()) {
        co_await std::move(advert);
    }
    // The scene may have been left while paused, or in slow motion: the home scene starts at
    // normal speed and pitch, as nothing there would set them back.
    ComponentHelper::Unpause();
    // Must follow Unpause, which may bring back a slow-motion scale kept from before the pause.
    Time::SetTimeScale(1);
    AudioController::Instance().SetPitch(1);
    // The scene load is handed to the loading notification as its condition, so the notification
    // stays up while the load runs.
    co_await WaitWhileRunning(
        PopUps::ShowLoading(LocalizationManager::GetLocalizedText(loadingText),
                            ComponentHelper::LoadSceneAsync(HomeScene)));
}

}  // namespace mm::game
