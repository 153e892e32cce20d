/*
 * Passes a component's enabling, tasks and end of life on to the current Engine. Name and
 * transform come from the owning object, so the component must be attached before either is asked
 * for.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace mm {

Component::~Component() {
    // A component may outlive the engine, and then there is nothing to forget it.
    if (Engine::Exists()) {
        Engine::Current().Forget(*this);
    }
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before the engine is told, so a nested call with the same value returns above.
    _enabled = enabled;
    if (enabled) {
        Engine::Current().OnComponentActivated(*this);
    } else {
        Engine::Current().OnComponentDeactivated(*this);
    }
}

TaskHandle Component::StartFrameTask(FrameTask task) {
    if (!_live) {
        Log::Error(
            "StartFrameTask: " + ToString() + " is disabled or inactive and cannot start tasks",
            ToString());
        return {};
    }
    return Engine::Current().Tasks().Start(*this, std::move(task));
}

void Component::StopFrameTask(TaskHandle handle) {
    Engine::Current().Tasks().Stop(handle, *this);
}

bool Component::IsFrameTaskRunning(TaskHandle handle) const {
    return Engine::Current().Tasks().IsRunning(handle);
}

void Component::StopAllFrameTasks() {
    Engine::Current().Tasks().StopAll(*this);
}

}  // namespace mm
