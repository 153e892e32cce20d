#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace mm {

class SceneObject;

// Scenes by name, the one active scene that a load replaces, and the scene of the objects kept
// across loads.
class SceneManager {
public:
    // Fills a new, empty scene with its objects.
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.contains(name); }

    Scene& ActiveScene() { return *_active; }
    // Where the objects kept across loads live.
    Scene& PersistentScene() { return *_persistent; }

    // Replaces the active scene with a new one built by the named builder. The load completes at
    // the start of a later frame; the operation tells when. An unknown name logs an error and
    // answers an operation that is already done, with the active scene left as it is.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // Moves a root object (with its children) into the persistent scene. A nested object is
    // left where it is and ends with its scene: components that are one per scene rely on it.
    void DontDestroyOnLoad(SceneObject& object);

    Event<Scene&>& OnSceneLoaded() { return _onSceneLoaded; }
    Event<Scene&>& OnSceneUnloaded() { return _onSceneUnloaded; }

private:
    friend class Engine;

    struct PendingLoad {
        std::string Name;
        std::shared_ptr<AsyncOperation> Operation;
        std::uint64_t RequestFrame;
    };

    // Completes the first due load, if any (one a frame).
    void ProcessPendingLoad();
    void Load(const PendingLoad& load);
    // At shutdown: every scene's objects get their hooks.
    void UnloadAll();

    std::map<std::string, SceneBuilder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<PendingLoad> _pending;
    Event<Scene&> _onSceneLoaded;
    Event<Scene&> _onSceneUnloaded;
};

}  // namespace mm
