/*
 * Runs menu changes as coroutines: Change and WaitOnChange lead to ChangeMenu, Activate to
 * ActivateMenu. Both raise OnChange, await PrepareCore and then play the pages' animations,
 * polling the interactable flag to learn when these end. They hold menus by Ref and test them
 * again after the preparation, since a menu can go away while the coroutine is suspended.
 */
#include "game/presentation/MenuController.h"

namespace mm::game {

namespace {

// The page's animations drive its interactable flag; a page that is no longer active and
// enabled cannot animate, so it is not waited for.
bool Opened(const Ref<Menu>& menu) {
    return !menu || !menu->IsActiveAndEnabled() || menu->IsInteractable();
}

bool Closed(const Ref<Menu>& menu) {
    return !menu || !menu->IsActiveAndEnabled() || !menu->IsInteractable();
}

}  // namespace

const MenuController::PrepareFunction MenuController::DefaultPrepare = [](IPreparable& menu) {
    return menu.Prepare();
};

MenuController::MenuChangeEventArgs& MenuController::MenuChangeEventArgs::Invoke(
    Event<MenuChangeEventArgs&>* onChange) {
    if (onChange != nullptr) {
        onChange->Invoke(*this);
    }
    return *this;
}

FrameTask MenuController::Activate(Menu* current) {
    return ActivateMenu(Ref<MenuController>(this), Ref<Menu>(current));
}

void MenuController::Change(Menu* next) {
    if (next == nullptr) {
        throw ArgumentMissingError("next");
    }
    if (next != Current()) {
        StartFrameTask(WaitOnChange(next));
    }
}

FrameTask MenuController::WaitOnChange(Menu* next) {
    return ChangeMenu(Ref<MenuController>(this), Ref<Menu>(next));
}

FrameTask MenuController::PrepareCore(IPreparable& menu) {
    // Calling an empty std::function would throw std::bad_function_call, hence the fallback.
    return Prepare ? Prepare(menu) : DefaultPrepare(menu);
}

void MenuController::Awake() {
    for (const Ref<Menu>& menu : Menus) {
        if (menu) {
            menu->SetController(*this);
        }
    }
}

FrameTask MenuController::ActivateMenu(Ref<MenuController> controller, Ref<Menu> current) {
    if (!controller) {
        co_return;
    }
    // Made current before OnChange is raised, so listeners that read Current() already see this
    // menu.
    if (current) {
        controller->SetCurrent(current.Get());
    }
    Ref<Menu> menu(controller->Current());
    if (!menu) {
        throw ArgumentMissingError("Current");
    }
    // The temporary argument lives until the whole condition is evaluated, so Cancel can still be
    // read after the listeners have run.
    if (MenuChangeEventArgs(menu.Get(), nullptr).Invoke(&controller->OnChange).Cancel) {
        co_return;
    }
    co_await controller->PrepareCore(*menu);
    if (!menu) {
        co_return;
    }
    if (menu->IsActiveAndEnabled()) {
        menu->Open(true);
    }
    WaitUntil opened{[menu] { return Opened(menu); }};
    co_await opened;
}

FrameTask MenuController::ChangeMenu(Ref<MenuController> controller, Ref<Menu> next) {
    if (!controller || !next) {
        co_return;
    }
    Ref<Menu> previous(controller->Current());
    if (MenuChangeEventArgs(next.Get(), previous.Get()).Invoke(&controller->OnChange).Cancel) {
        co_return;
    }
    co_await controller->PrepareCore(*next);
    if (!controller || !next || !next->IsActiveAndEnabled()) {
        co_return;
    }
    // Read again instead of reusing previous, because the current menu may have changed during the
    // preparation.
    if (Ref<Menu> current(controller->Current()); current) {
        current->Close(true);
        WaitUntil closed{[current] { return Closed(current); }};
        co_await closed;
    }
    if (!controller || !next) {
        co_return;
    }
    // Only now does Current() change; during the preparation and the closing it still gives the
    // old menu.
    controller->SetCurrent(next.Get());
    next->Open(true);
    WaitUntil opened{[next] { return Opened(next); }};
    co_await opened;
}

}  // namespace mm::game
