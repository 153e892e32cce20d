#include "game/presentation/ToggleAction.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace mm::game {

ToggleAction::ToggleAction(std::function<void(bool)> onDispose, bool initial)
    : _onDispose(std::move(onDispose)) {
    if (_onDispose) {
        _initial = initial;
        _onDispose(initial);
    }
}

// A scope guard must close on every exit, also when the scope is left by an exception: the
// destructor is the scope's end, so it makes the closing call rather than the finaliser's none.
ToggleAction::~ToggleAction() {
    try {
        Dispose(true);
    } catch (const std::exception& e) {
        Log::Exception(e, "ToggleAction");
    }
}

void ToggleAction::Dispose() {
    Dispose(true);
}

void ToggleAction::Dispose(bool disposing) {
    if (_disposed) {
        return;
    }
    _disposed = true;
    if (disposing && _onDispose) {
        _onDispose(!_initial);
    }
}

}  // namespace mm::game
