/*
 * Queues scene loads and carries out at most one per ProcessPendingLoad call, swapping the active
 * scene for a freshly built one. The persistent scene is untouched by loads and is cleared only at
 * shutdown. Exceptions from the builder or the event handlers are logged, and the load still
 * completes.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/LogCurrentException.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace mm {

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager& SceneManager::Current() {
    return Engine::Current().Scenes();
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    _builders[name] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: there is no scene named \"" + name + "\"");
        operation->_done = true;
        return operation;
    }
    // The frame stamp keeps the load from completing in the frame that asked for it: asked in
    // frame 10, it is due from 11.
    _pending.push_back({name, operation, Time::FrameCount()});
    return operation;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.Parent() != nullptr || object._scene == nullptr ||
        object._scene == _persistent.get()) {
        return;
    }
    // Only ownership moves. The object had a scene before and has one after, so its active state
    // holds and no hooks run.
    _persistent->_roots.push_back(object._scene->TakeRoot(object));
    object._scene = _persistent.get();
    SceneObject::HierarchyChanged();
}

void SceneManager::ProcessPendingLoad() {
    const auto due = [](const PendingLoad& load) { return load.RequestFrame < Time::FrameCount(); };
    auto chosen = _pending.end();
    for (auto it = _pending.begin(); it != _pending.end(); ++it) {
        // The strict comparison keeps the earlier of equals: of Normal, High, High the second is
        // taken.
        if (due(*it) && (chosen == _pending.end() ||
                         it->Operation->Priority() > chosen->Operation->Priority())) {
            chosen = it;
        }
    }
    if (chosen == _pending.end()) {
        return;
    }
    // Copied out before the erase, because hooks run by Load may queue further loads and change
    // _pending.
    const PendingLoad load = *chosen;
    _pending.erase(chosen);
    Load(load);
}

void SceneManager::Load(const PendingLoad& load) {
    // Objects that the old scene's hooks create while it ends go down with it.
    _active->Clear();
    // The new scene is already active, still empty, when the unload handlers run; they receive the
    // old one, emptied by Clear.
    std::unique_ptr<Scene> old = std::exchange(_active, std::make_unique<Scene>(load.Name));
    try {
        _onSceneUnloaded.Invoke(*old);
    } catch (...) {
        LogCurrentException("SceneManager: scene unloaded");
    }
    old.reset();
    try {
        _builders.at(load.Name)(*_active);
    } catch (...) {
        LogCurrentException("SceneManager: building scene \"" + load.Name + "\"");
    }
    // Set before the event so that its handlers see the operation as done.
    load.Operation->_done = true;
    try {
        _onSceneLoaded.Invoke(*_active);
    } catch (...) {
        LogCurrentException("SceneManager: scene loaded");
    }
}

void SceneManager::UnloadAll() {
    _pending.clear();
    // The active scene ends first, while the persistent objects still exist.
    _active->Clear();
    _persistent->Clear();
}

}  // namespace mm
