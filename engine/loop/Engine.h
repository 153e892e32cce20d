#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/loop/EngineSystem.h"
#include "engine/loop/HookList.h"
#include "engine/loop/IClock.h"
#include "engine/loop/TimeState.h"
#include "engine/loop/TypeSlot.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"

namespace mm {

class Component;
class Object;
class SceneObject;

// The runtime: scenes, the frame loop, tasks and the facilities that take part in a frame. One
// engine exists at a time (tests make their own): the running engine. Game code reaches it
// through the static facades (Time, Input, Screen, SceneManager, Object::Destroy, ...), which
// read through Current(). The systems and the state behind the facades live in it, so none of
// it outlasts the engine that set it up.
class Engine {
public:
    explicit Engine(const IClock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists() { return s_current != nullptr; }

    // One frame, in the order every component relies on.
    void Frame();

    SceneManager& Scenes() { return _scenes; }
    TaskScheduler& Tasks() { return _tasks; }

    // Systems take part in every frame in the order they were added; the engine owns them. An
    // engine has at most one system of each type; T is the system's own (final) class.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system);
    // The system of type T, or null: one look-up in a table indexed by type.
    template <class T>
    T* GetSystem() const;
    // The running engine's system of type T; null when no engine runs or it has none.
    template <class T>
    static T* FindSystem();

    // State of type T that lives as long as this engine: made (value-initialised) on first use,
    // destroyed when the engine goes, after its scenes and before its systems, latest made first.
    // Static facades keep their state here, so each engine starts from T's defaults.
    template <class T>
    T& Local();
    // The running engine's T; T's defaults when no engine runs.
    template <class T>
    static const T& ReadLocal();

private:
    friend class Component;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend class SceneObject;
    friend class Time;

    struct LocalBase {
        explicit LocalBase(std::size_t slot) : Slot(slot) {}
        virtual ~LocalBase() = default;
        std::size_t Slot;
    };
    template <class T>
    struct LocalValue final : LocalBase {
        using LocalBase::LocalBase;
        T Value{};
    };

    void RunFixedSteps();
    void RunPendingStarts();
    void PurgeDestroyed();
    template <class Phase>
    void ForEachSystem(Phase phase);

    // Component life, driven by the scene graph.
    void OnComponentActivated(Component& component);
    void OnComponentDeactivated(Component& component);
    void Forget(Component& component);
    void MarkForDestroy(Object& object);
    // Runs the disable and destroy hooks of a tree or component and frees it.
    void DestroyNow(Object& object);
    void RunDestroyHooks(SceneObject& object);
    void DestroyLocals();

    static Engine* s_current;

    const IClock& _clock;
    double _clockOrigin;
    TimeState _time;
    SceneManager _scenes;
    TaskScheduler _tasks;
    HookList _fixedUpdate{HookList::FixedUpdate};
    HookList _update{HookList::Update};
    HookList _lateUpdate{HookList::LateUpdate};
    std::vector<Component*> _pendingStarts;
    std::vector<Ref<Object>> _pendingDestroy;
    std::vector<Ref<Object>> _destroying;
    // In frame order; _systemSlots indexes the same systems by TypeSlot<EngineSystem>.
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<EngineSystem*> _systemSlots;
    // In the order made; _localSlots indexes them by TypeSlot<LocalBase>.
    std::vector<std::unique_ptr<LocalBase>> _locals;
    std::vector<LocalBase*> _localSlots;
};

template <class T>
T& Engine::AddSystem(std::unique_ptr<T> system) {
    static_assert(std::is_final_v<T> && std::is_base_of_v<EngineSystem, T>,
                  "Engine::AddSystem: pass the system as its own final class, the type that "
                  "GetSystem names");
    if (system == nullptr) {
        throw std::invalid_argument("Engine::AddSystem: the system must not be null");
    }
    const std::size_t slot = TypeSlot<EngineSystem>::Of<T>();
    if (slot >= _systemSlots.size()) {
        _systemSlots.resize(slot + 1, nullptr);
    }
    if (_systemSlots[slot] != nullptr) {
        throw std::logic_error("Engine::AddSystem: the engine already has a " +
                               std::string(TypeName<T>()));
    }
    T& added = *system;
    _systemSlots[slot] = &added;
    _systems.push_back(std::move(system));
    return added;
}

template <class T>
T* Engine::GetSystem() const {
    static_assert(std::is_final_v<T> && std::is_base_of_v<EngineSystem, T>,
                  "Engine::GetSystem: name the system's own final class");
    const std::size_t slot = TypeSlot<EngineSystem>::Of<T>();
    return slot < _systemSlots.size() ? static_cast<T*>(_systemSlots[slot]) : nullptr;
}

template <class T>
T* Engine::FindSystem() {
    return s_current != nullptr ? s_current->GetSystem<T>() : nullptr;
}

template <class T>
T& Engine::Local() {
    const std::size_t slot = TypeSlot<LocalBase>::Of<T>();
    if (slot >= _localSlots.size()) {
        _localSlots.resize(slot + 1, nullptr);
    }
    if (_localSlots[slot] == nullptr) {
        // T's constructor may make other locals first; those then outlive it.
        auto made = std::make_unique<LocalValue<T>>(slot);
        _localSlots[slot] = made.get();
        _locals.push_back(std::move(made));
    }
    return static_cast<LocalValue<T>*>(_localSlots[slot])->Value;
}

template <class T>
const T& Engine::ReadLocal() {
    static const T s_defaults{};
    return s_current != nullptr ? s_current->Local<T>() : s_defaults;
}

}  // namespace mm
