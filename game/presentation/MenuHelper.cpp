#include "game/presentation/MenuHelper.h"

#include "engine/animation/Animator.h"
#include "game/presentation/ActionBar.h"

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

void MenuHelper::ResetButton(Button& button) {
    button.SetInteractable(true);
    button.SetEnabled(false);
    button.SetEnabled(true);
    if (auto* machine = button.GetComponent<Animator>()) {
        machine->SetTrigger(NormalTrigger);
    }
}

}  // namespace mm::game
