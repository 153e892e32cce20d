#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/presentation/IPreparable.h"
#include "game/presentation/Menu.h"
#include "game/presentation/PageController.h"

namespace mm::game {

// The menus of a scene, exactly one of them current. A change raises OnChange, lets the next
// menu prepare itself while the current one is still shown, closes the current menu, waits
// until it is no longer interactable, then opens the next and waits until it is interactable:
// the menus' own animations time the change. Scene controllers rely on that order (their
// listeners run before any preparation). No history is kept; two changes at once interleave.
class MenuController : public PageController<Menu> {
public:
    // The argument of OnChange; transient, valid for the length of the call.
    struct MenuChangeEventArgs {
        MenuChangeEventArgs(Menu* next, Menu* previous) : Next(next), Previous(previous) {}

        // Raises `onChange` (when given) with this argument and returns it, so that the caller
        // can read Cancel afterwards.
        MenuChangeEventArgs& Invoke(Event<MenuChangeEventArgs&>* onChange);

        Menu* Next;
        // Nothing when the first menu is activated.
        Menu* Previous;
        // A listener sets it to stop the change before anything happens.
        bool Cancel = false;
    };
    using MenuChangeEvent = Event<MenuChangeEventArgs&>;
    using PrepareFunction = std::function<FrameTask(IPreparable&)>;

    // Returns menu.Prepare().
    static const PrepareFunction DefaultPrepare;

    // The menus of the scene; a setting of the scene.
    std::vector<Ref<Menu>> Menus;
    // Raised before every change of menu.
    MenuChangeEvent OnChange;
    // The preparation in force. Scene controllers set it before a change to choose a variant
    // (the game-over menu's snap or time-out preparation) and set it to nothing to go back to
    // DefaultPrepare.
    PrepareFunction Prepare = DefaultPrepare;

    // Shows the first menu of a scene: `current` when given, else First. Ends once it is
    // interactable (or no longer active). Fails with an ArgumentMissingError naming "Current"
    // when there is no menu to show.
    FrameTask Activate(Menu* current) override;
    // Starts WaitOnChange(next) on the controller and returns at once; nothing when `next` is
    // current already. Throws ArgumentMissingError naming "next" without one.
    void Change(Menu* next) override;
    // Changes to `next` and ends once it has opened, also when it is current already (it then
    // closes and opens again). A listener's Cancel, or a `next` that is not active and enabled
    // after its preparation, ends it with nothing changed.
    FrameTask WaitOnChange(Menu* next);
    // Prepare(menu), or DefaultPrepare(menu) when Prepare is nothing.
    virtual FrameTask PrepareCore(IPreparable& menu);

protected:
    // Gives every menu of Menus this controller.
    void Awake() override;

private:
    static FrameTask ActivateMenu(Ref<MenuController> controller, Ref<Menu> current);
    static FrameTask ChangeMenu(Ref<MenuController> controller, Ref<Menu> next);
};

}  // namespace mm::game
