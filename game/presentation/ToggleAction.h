#pragma once

#include <functional>

namespace mm::game {

// A scope guard that calls its action with `initial` when made and with the opposite value when
// it ends, on every way out of the scope: `ToggleAction lock(ActionBar::SetInteractable, false);`
// keeps the action bar locked for the length of a block. The closing call happens once, on the
// first Dispose or at the destruction, whichever comes first.
class ToggleAction {
public:
    ToggleAction(std::function<void(bool)> onDispose, bool initial);
    virtual ~ToggleAction();
    ToggleAction(const ToggleAction&) = delete;
    ToggleAction& operator=(const ToggleAction&) = delete;

    void Dispose();

protected:
    // Only when `disposing` is the action called; a second call does nothing. The destructor
    // reaches only this class's version: a subclass that overrides it disposes in its own
    // destructor.
    virtual void Dispose(bool disposing);

private:
    std::function<void(bool)> _onDispose;
    bool _initial = false;
    bool _disposed = false;
};

}  // namespace mm::game
