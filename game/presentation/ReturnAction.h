#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"

namespace mm::game {

// The action bar's return action of a scene controller. Each press starts the action's task on
// the controller, except while the task of an earlier press still runs: a second press must not
// ask a second question or start a second run. Replacing the action keeps that guard.
class ReturnAction {
public:
    explicit ReturnAction(Component& host);

    void Set(std::function<FrameTask()> action);
    // Whether the task of the last press still runs.
    bool IsRunning() const;

private:
    Ref<Component> _host;
    std::shared_ptr<TaskHandle> _running = std::make_shared<TaskHandle>();
};

}  // namespace mm::game
