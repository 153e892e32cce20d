/*
 * Records which controller a menu belongs to, replacing any earlier one.
 */
#include "game/presentation/Menu.h"

#include "game/presentation/MenuController.h"

namespace mm::game {

void Menu::SetController(MenuController& controller) {
    _controller = Ref<MenuController>(controller);
}

}  // namespace mm::game
