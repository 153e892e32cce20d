#include "game/presentation/MenuHelper.h"

#include "engine/animation/Animator.h"
#include "game/helpers/ComponentHelper.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/popups/PopUps.h"

namespace mm::game {

namespace {

constexpr const char* NormalTrigger = "Normal";

}  // namespace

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
    const Show show =
        snap ? static_cast<Show>(&PopUps::ShowSnap) : static_cast<Show>(&PopUps::ShowTimeout);
    return ShowAndWait(show, ComponentHelper::AsEnumerator(WaitForSeconds{gameSeconds}));
}

FrameTask MenuHelper::ShowLoading(std::string message, FrameTask condition) {
    return ShowAndWait(
        [message = std::move(message)](FrameTask shown) {
            return PopUps::ShowLoading(message, std::move(shown));
        },
        std::move(condition));
}

FrameTask MenuHelper::ShowAndWait(std::function<TaskHandle(FrameTask)> show, FrameTask condition) {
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

void MenuHelper::ResetButton(Button& button) {
    button.SetInteractable(true);
    button.SetEnabled(false);
    button.SetEnabled(true);
    if (auto* machine = button.GetComponent<Animator>()) {
        machine->SetTrigger(NormalTrigger);
    }
}

}  // namespace mm::game
