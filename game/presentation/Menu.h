#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/presentation/IPreparable.h"
#include "game/presentation/Page.h"

namespace mm::game {

class MenuController;

// A page of a scene's menu controller, which prepares itself before it is shown.
class Menu : public Page, public IPreparable {
public:
    void SetController(MenuController& controller);

    // Run by the controller each time the menu is about to be shown, while the menu before it
    // is still on screen.
    FrameTask Prepare() override = 0;

protected:
    // The controller that owns the menu; empty until one takes it.
    Ref<MenuController> _controller;
};

}  // namespace mm::game
