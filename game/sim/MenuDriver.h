#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class Button;
}  // namespace mm

namespace mm::game {
class AutoPlayer;
class Menu;
class MenuController;
class RunView;

// Answers the menus of a play scene as a player would, for simulated games. It looks at each
// menu for a moment once it has opened, then acts once: on the game over menu it watches the
// rewarded advert (up to ContinuesInARow times in a row, then it gives up and takes the result
// with the back button); on another menu it presses "Continue" or "Completed" when the menu
// shows one; failing that, it presses the return button when the scene makes it pulse (a new
// run after a result, a new session after a failed level). A full-screen advert is closed once
// it has played through. On the run view it follows the tutorial's hints through the bot. It
// never presses back during a run or on a menu that does not ask for it, where back would ask
// to go home.
class MenuDriver final : public Component {
public:
    // Real seconds a menu is looked at before acting.
    static constexpr float ThinkSeconds = 0.5f;
    // The buttons that move a play scene on, in the order they are preferred.
    static constexpr const char* MoveOnButtons[] = {"Continue", "Completed"};

    int ContinuesInARow = 1;

    // The bot swipes for the tutorial; without one the tutorial waits.
    void SetMenus(MenuController& menus, AutoPlayer* bot);

protected:
    void Update() override;

private:
    static bool CloseAdvert();
    static Button* MoveOnButton(const Menu& menu);
    static void Press(Button& button);
    bool act(Menu& menu);
    void followHelp(const RunView& view);

    Ref<MenuController> _menus;
    Ref<AutoPlayer> _bot;
    Ref<Menu> _seen;
    float _seenFor = 0;
    bool _acted = false;
    int _continues = 0;
};

}  // namespace mm::game
