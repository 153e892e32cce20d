#include "game/sim/MenuDriver.h"

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/platform/FullScreenAd.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/GameOverMenu.h"
#include "game/presentation/MenuController.h"
#include "game/presentation/RunView.h"
#include "game/sim/AutoPlayer.h"

namespace mm::game {

void MenuDriver::SetMenus(MenuController& menus, AutoPlayer* bot) {
    _menus = Ref<MenuController>(&menus);
    _bot = Ref<AutoPlayer>(bot);
}

void MenuDriver::Update() {
    if (CloseAdvert() || !_menus) {
        return;
    }
    Menu* current = _menus->Current();
    if (current != _seen.Get() || current == nullptr || !current->IsInteractable()) {
        _seen = Ref<Menu>(current != nullptr && current->IsInteractable() ? current : nullptr);
        _seenFor = 0;
        _acted = false;
        return;
    }
    _seenFor += Time::UnscaledDeltaTime();
    if (_seenFor < ThinkSeconds) {
        return;
    }
    if (const auto* view = dynamic_cast<const RunView*>(current)) {
        followHelp(*view);
    } else if (!_acted) {
        _acted = act(*current);
    }
}

// The hint on show is the swipe the tutorial waits for; the bot repeats it until the next hint.
void MenuDriver::followHelp(const RunView& view) {
    const Transform* help = view.GetTransform().Find(RunView::Help);
    const Animator* hints = help != nullptr && help->GetSceneObject().ActiveInHierarchy()
                                ? help->GetSceneObject().GetComponent<Animator>()
                                : nullptr;
    if (hints == nullptr || !_bot) {
        return;
    }
    const AnimatorStateInfo state = hints->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(RunView::Left)) {
        _bot->Perform(AutoPlayer::Move::Left);
    } else if (state.IsName(RunView::Right)) {
        _bot->Perform(AutoPlayer::Move::Right);
    } else if (state.IsName(RunView::Up)) {
        _bot->Perform(AutoPlayer::Move::Jump);
    }
}

// The house adverts play for a while and then wait for their close button.
bool MenuDriver::CloseAdvert() {
    FullScreenAd* advert = PlatformServices::Instance().Ads().FullScreen();
    if (advert == nullptr) {
        return false;
    }
    if (advert->IsShowing() && advert->HasPlayedThrough()) {
        advert->Close();
    }
    return true;
}

bool MenuDriver::act(Menu& menu) {
    if (auto* gameOver = dynamic_cast<GameOverMenu*>(&menu)) {
        if (_continues < ContinuesInARow && gameOver->GetReward().IsInteractable()) {
            ++_continues;
            Press(gameOver->GetReward());
            return true;
        }
    } else if (Button* moveOn = MoveOnButton(menu)) {
        _continues = 0;
        Press(*moveOn);
        return true;
    }
    Button* back = ActionBar::ReturnButton();
    const bool asked = dynamic_cast<GameOverMenu*>(&menu) != nullptr || ActionBar::IsBackAnimated();
    if (back == nullptr || !asked || !back->IsInteractable()) {
        return false;
    }
    _continues = 0;
    Press(*back);
    return true;
}

Button* MenuDriver::MoveOnButton(const Menu& menu) {
    for (std::string_view name : MoveOnButtons) {
        for (Button* button : menu.GetComponentsInChildren<Button>(false)) {
            if (button->GetSceneObject().Name() == name && button->IsInteractable()) {
                return button;
            }
        }
    }
    return nullptr;
}

void MenuDriver::Press(Button& button) {
    PointerEventData click;
    button.OnPointerClick(click);
}

}  // namespace mm::game
