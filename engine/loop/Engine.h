#pragma once

#include <memory>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/loop/HookList.h"
#include "engine/loop/IClock.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"

namespace mm {

class Component;
class Object;
class SceneObject;

// The runtime: scenes, the frame loop, tasks and the facilities that take part in a frame. One
// engine exists at a time (tests make their own); game code reaches it through the static
// helpers (Time, SceneManager, Object::Destroy, ...), which use Current().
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

    // Systems take part in every frame in the order they were added; the engine owns them.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system);
    template <class T>
    T* GetSystem() const;

private:
    friend class Component;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend class SceneObject;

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

    static Engine* s_current;

    const IClock& _clock;
    double _clockOrigin;
    SceneManager _scenes;
    TaskScheduler _tasks;
    HookList _fixedUpdate{HookList::FixedUpdate};
    HookList _update{HookList::Update};
    HookList _lateUpdate{HookList::LateUpdate};
    std::vector<Component*> _pendingStarts;
    std::vector<Ref<Object>> _pendingDestroy;
    std::vector<Ref<Object>> _destroying;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
};

template <class T>
T& Engine::AddSystem(std::unique_ptr<T> system) {
    T& added = *system;
    _systems.push_back(std::move(system));
    return added;
}

template <class T>
T* Engine::GetSystem() const {
    for (const auto& system : _systems) {
        if (auto* found = dynamic_cast<T*>(system.get())) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace mm
