/*
 * Installs a guarded task starter as the action bar's return handler; handlers set through the
 * same object share one TaskHandle by pointer, so a new handler still sees a task started by an
 * earlier one.
 */
#include "game/presentation/ReturnAction.h"

#include <utility>

#include "game/presentation/ActionBar.h"

namespace mm::game {

ReturnAction::ReturnAction(Component& host) : _host(&host) {}

void ReturnAction::Set(std::function<FrameTask()> action) {
    ActionBar::Buttons().OnReturn = [host = _host, running = _running, action = std::move(action)] {
        if (host && host->IsActiveAndEnabled() && !host->IsFrameTaskRunning(*running)) {
            *running = host->StartFrameTask(action());
        }
    };
}

bool ReturnAction::IsRunning() const {
    return _host && _host->IsFrameTaskRunning(*_running);
}

}  // namespace mm::game
