/*
 * Offers a reward after a run and shows how the run ended. Awake collects the parts that the other
 * methods use without a check, so it has to run first. The snap and time-out preparations choose a
 * picture and then go through the common one, which leaves the pictures alone, brings in the
 * action bar and resets the button.
 */
#include "game/presentation/GameOverMenu.h"

#include <fmt/format.h>

#include "game/helpers/ComponentHelper.h"
#include "game/localization/LocalizationManager.h"
#include "game/presentation/MenuHelper.h"
#include "game/presentation/SceneParts.h"

namespace mm::game {

void GameOverMenu::SetReward(int reward) {
    _reward->SetText(fmt::format("+{0}", reward));
}

void GameOverMenu::Awake() {
    Menu::Awake();
    const auto images = SceneParts::Keyed<Image>(*this, SceneParts::OwnName);
    const auto texts = SceneParts::Keyed<Text>(*this, SceneParts::ParentName);
    _snap = SceneParts::Get(images, Snap, *this);
    _timeout = SceneParts::Get(images, Timeout, *this);
    _watchAd = SceneParts::Get(texts, WatchAd, *this);
    _reward = SceneParts::Get(texts, Reward, *this);
    _getReward = SceneParts::FirstActive<Button>(*this);
    if (!_getReward) {
        throw std::logic_error(ToString() + " has no active button");
    }
    // Listeners of the scene's set-up are dropped: code decides what the offer does.
    _getReward->ReplaceOnClick();
}

void GameOverMenu::Start() {
    // The scene's caption is itself the localization key and is overwritten by its translation, so
    // this lookup fits one run per menu.
    _watchAd->SetText(LocalizationManager::GetLocalizedText(_watchAd->GetText()));
    ComponentHelper::OnClickNonInteractive(*_getReward);
}

FrameTask GameOverMenu::PrepareFor(Menu*) {
    return Preparing(Ref<GameOverMenu>(this));
}

FrameTask GameOverMenu::PrepareFor(ISnapMenu*) {
    return PreparingWith(Ref<GameOverMenu>(this), true);
}

FrameTask GameOverMenu::PrepareFor(ITimeoutMenu*) {
    return PreparingWith(Ref<GameOverMenu>(this), false);
}

FrameTask GameOverMenu::Preparing(Ref<GameOverMenu> menu) {
    MenuHelper::ShowCurrencyAndOptions();
    MenuHelper::ResetButton(*menu->_getReward);
    co_return;
}

FrameTask GameOverMenu::PreparingWith(Ref<GameOverMenu> menu, bool snap) {
    // Both pictures follow one flag, so exactly one is on: `snap` true enables the snap's and
    // disables the time-out's.
    menu->_snap->SetEnabled(snap);
    menu->_timeout->SetEnabled(!snap);
    co_await Preparing(menu);
}

}  // namespace mm::game
