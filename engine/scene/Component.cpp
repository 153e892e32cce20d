#include "engine/scene/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace mm {

std::size_t Component::AssignClassSlot() const {
    static std::mutex s_mutex;
    static std::unordered_map<std::type_index, std::size_t> s_slots;
    const std::lock_guard lock(s_mutex);
    const std::size_t slot = s_slots.try_emplace(typeid(*this), s_slots.size()).first->second;
    _classSlot = static_cast<std::ptrdiff_t>(slot);
    return slot;
}

Component::~Component() {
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

void Component::StopAllFrameTasks() {
    Engine::Current().Tasks().StopAll(*this);
}

}  // namespace mm
