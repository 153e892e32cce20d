#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"

namespace mm {

class Collider;
class Collision;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks below in the order of the
// engine conventions; override the ones you need. Do not call the base versions: an update
// hook that is not overridden takes its component out of that phase of the frame loop.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy: the hooks run and tasks can
    // start.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the task's first step at once, up to its first wait. On a component that is not
    // active and enabled nothing starts: an error is logged and the handle is empty.
    TaskHandle StartFrameTask(FrameTask task);
    // Stopping a task that has ended, or one of another component, does nothing.
    void StopFrameTask(TaskHandle handle);
    void StopAllFrameTasks();
    // Whether the task started under `handle` (on any component) has not yet ended.
    bool IsFrameTaskRunning(TaskHandle handle) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { _hooks &= ~kFixedUpdateHook; }
    virtual void Update() { _hooks &= ~kUpdateHook; }
    virtual void LateUpdate() { _hooks &= ~kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, delivered after the fixed step that produced them. The collision is
    // transient: copy what you need, keep colliders only as Refs.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class ContactDispatcher;
    friend class Engine;
    friend class HookList;
    friend class SceneObject;
    friend class TaskScheduler;

    static constexpr std::uint8_t kFixedUpdateHook = 1;
    static constexpr std::uint8_t kUpdateHook = 2;
    static constexpr std::uint8_t kLateUpdateHook = 4;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _live = false;  // enabled and active in the hierarchy, enable hook run
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    std::uint8_t _hooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
    int _hookSlots[3] = {-1, -1, -1};
    int _taskCount = 0;
};

}  // namespace mm

// Component's query templates are defined with SceneObject.
#include "engine/scene/SceneObject.h"
