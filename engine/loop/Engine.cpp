/*
 * Runs the frame loop and carries components through their life. Activation wakes and enables a
 * component and queues its Start; once started, it joins the three hook lists that Frame runs.
 * Deactivation takes it off those lists and stops its tasks, while destruction is only queued and
 * carried out at the end of the frame. Hooks can enable, disable, create or destroy things while
 * they run, so flags are set before a hook is called and checked again after it.
 */
#include "engine/loop/Engine.h"

#include <stdexcept>

#include "engine/core/LogCurrentException.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace mm {

Engine* Engine::s_current = nullptr;

namespace {

// An exception from a hook is logged with its component and goes no further, so the other
// components still get their turn.
template <class Hook>
void CallHook(Component& component, Hook&& hook) {
    try {
        hook();
    } catch (...) {
        LogCurrentException(component.ToString());
    }
}

}  // namespace

// The clock's reading at construction becomes the origin, so a clock that stands at 100 still
// gives this engine a time of 0.
Engine::Engine(const IClock& clock) : _clock(clock), _clockOrigin(clock.Now()) {
    if (s_current != nullptr) {
        throw std::logic_error("Engine: only one engine can exist at a time");
    }
    s_current = this;
}

// The scenes' last hooks still see the game's statics and the systems; the statics may still
// reach the systems as they go.
Engine::~Engine() {
    for (auto& system : _systems) {
        system->Shutdown();
    }
    _scenes.UnloadAll();
    _pendingDestroy.clear();
    DestroyLocals();
    // With the slots gone first, GetSystem answers null while the systems are being destroyed, not
    // a pointer to a dead one.
    _systemSlots.clear();
    _systems.clear();
    s_current = nullptr;
}

// One at a time, latest first; a destructor that makes a local again only adds to the round.
void Engine::DestroyLocals() {
    while (!_locals.empty()) {
        // The local leaves both the list and its slot before it is destroyed, so a destructor that
        // asks for the same type gets a new one, not the one going away.
        std::unique_ptr<LocalBase> local = std::move(_locals.back());
        _locals.pop_back();
        _localSlots[local->Slot] = nullptr;
        local.reset();
    }
    _localSlots.clear();
}

Engine& Engine::Current() {
    if (s_current == nullptr) {
        throw std::logic_error("Engine::Current: no engine exists");
    }
    return *s_current;
}

void Engine::Frame() {
    Time::BeginFrame(_time, _clock.Now() - _clockOrigin);
    _scenes.ProcessPendingLoad();
    ForEachSystem([](EngineSystem& system) { system.PollInput(); });
    RunFixedSteps();
    RunPendingStarts();
    _update.Run();
    _tasks.ResumeFrameWaits();
    ForEachSystem([](EngineSystem& system) { system.AfterUpdate(); });
    _lateUpdate.Run();
    ForEachSystem([](EngineSystem& system) { system.Render(); });
    _tasks.ResumeEndOfFrame();
    // Comes last, so objects queued for destruction during the frame stay in place until its
    // hooks, tasks and rendering are done.
    PurgeDestroyed();
}

void Engine::RunFixedSteps() {
    while (Time::BeginFixedStep(_time)) {
        // Repeated in each step, so a component created in one fixed step has started before the
        // next one.
        RunPendingStarts();
        _fixedUpdate.Run();
        ForEachSystem([](EngineSystem& system) { system.FixedStep(); });
        Time::EndFixedStep(_time);
    }
}

// Start hooks may create components; those start in the same call.
void Engine::RunPendingStarts() {
    // Goes by index and reads the size each time, because a Start hook can grow the vector and
    // move its storage.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i];
        if (component == nullptr) {
            continue;
        }
        _pendingStarts[i] = nullptr;
        // Cleared even if the component is skipped below: one that was disabled while waiting can
        // queue again when it is next enabled.
        component->_startQueued = false;
        if (!component->_live) {
            continue;
        }
        // Set before the hook, so that a component which disables and enables itself inside Start
        // is not queued for a second Start.
        component->_started = true;
        CallHook(*component, [component] { component->Start(); });
        if (component->_live) {
            _fixedUpdate.Add(*component);
            _update.Add(*component);
            _lateUpdate.Add(*component);
        }
    }
    _pendingStarts.clear();
}

template <class Phase>
void Engine::ForEachSystem(Phase phase) {
    for (auto& system : _systems) {
        try {
            phase(*system);
        } catch (...) {
            LogCurrentException("engine system");
        }
    }
}

void Engine::OnComponentActivated(Component& component) {
    if (!component._object->_activeInHierarchy) {
        return;
    }
    // Awake runs once, on the first activation in an active object, even for a disabled component.
    // The hook may switch the object off, hence the second check.
    if (!component._awoken) {
        component._awoken = true;
        CallHook(component, [&component] { component.Awake(); });
        if (!component._object->_activeInHierarchy) {
            return;
        }
    }
    if (!component._enabled || component._live) {
        return;
    }
    component._live = true;
    SceneObject::HierarchyChanged();
    CallHook(component, [&component] { component.OnEnable(); });
    // OnEnable may have disabled the component again; it must not join any list then.
    if (!component._live) {
        return;
    }
    if (component._started) {
        _fixedUpdate.Add(component);
        _update.Add(component);
        _lateUpdate.Add(component);
    } else if (!component._startQueued) {
        // The flag keeps the entry single: enabling, disabling and enabling again before the first
        // Start queues it once.
        component._startQueued = true;
        _pendingStarts.push_back(&component);
    }
}

void Engine::OnComponentDeactivated(Component& component) {
    if (!component._live) {
        return;
    }
    // Cleared first, so a nested call from OnDisable returns at once and the hook runs once per
    // deactivation.
    component._live = false;
    SceneObject::HierarchyChanged();
    _fixedUpdate.Remove(component);
    _update.Remove(component);
    _lateUpdate.Remove(component);
    _tasks.StopAll(component);
    CallHook(component, [&component] { component.OnDisable(); });
}

// Drops the raw pointers the engine holds to a component that is about to go. Its pending start is
// set to null, not erased, since RunPendingStarts may be walking the vector by index.
void Engine::Forget(Component& component) {
    _fixedUpdate.Remove(component);
    _update.Remove(component);
    _lateUpdate.Remove(component);
    _tasks.StopAll(component);
    if (component._startQueued) {
        std::replace(_pendingStarts.begin(), _pendingStarts.end(), &component,
                     static_cast<Component*>(nullptr));
        component._startQueued = false;
    }
}

void Engine::MarkForDestroy(Object& object) {
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        throw std::logic_error(
            "Object::Destroy: a transform cannot be destroyed; destroy its "
            "scene object");
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object);
        sceneObject != nullptr && sceneObject->GetScene() == nullptr) {
        throw std::logic_error("Object::Destroy: " + object.ToString() +
                               " is outside every scene (a template); its holder owns it");
    }
    object.MarkForDestroy();
    _pendingDestroy.emplace_back(&object);
}

// Hooks that destroy more objects add them to the next round of the same purge.
void Engine::PurgeDestroyed() {
    while (!_pendingDestroy.empty()) {
        // The swap leaves _pendingDestroy free to take new entries while this round is walked.
        _destroying.swap(_pendingDestroy);
        for (auto& entry : _destroying) {
            // An entry can be empty by now, for example a child that went with its parent earlier
            // in the round.
            if (Object* object = entry.Get()) {
                DestroyNow(*object);
            }
        }
        _destroying.clear();
    }
}

void Engine::DestroyNow(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        RunDestroyHooks(*sceneObject);
        sceneObject->Detach();
        return;
    }
    auto& component = static_cast<Component&>(object);
    OnComponentDeactivated(component);
    // A component that never woke gets no OnDestroy.
    if (component._awoken) {
        CallHook(component, [&component] { component.OnDestroy(); });
    }
    Forget(component);
    component._object->RemoveComponent(component);
}

// Disable hooks of the whole tree first, then destroy hooks, parents before children.
void Engine::RunDestroyHooks(SceneObject& object) {
    object._dying = true;
    object.RefreshActivation();
    const auto destroyHooks = [this](SceneObject& node, const auto& self) -> void {
        for (std::size_t i = 0; i < node._components.size(); ++i) {
            Component& component = *node._components[i];
            if (component._awoken) {
                // Cleared before the hook, so OnDestroy cannot run twice for the same component.
                component._awoken = false;
                CallHook(component, [&component] { component.OnDestroy(); });
            }
            Forget(component);
        }
        for (std::size_t i = 0; i < node._children.size(); ++i) {
            self(*node._children[i], self);
        }
    };
    destroyHooks(object, destroyHooks);
}

}  // namespace mm
