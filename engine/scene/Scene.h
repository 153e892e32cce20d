#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mm {

class SceneObject;

// A scene's graph: it owns its root objects, in creation order.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject& GetRoot(int index) const { return *_roots.at(static_cast<std::size_t>(index)); }
    std::vector<SceneObject*> GetRootObjects() const;

    // Adds a tree at the root and runs its hooks.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);

private:
    friend class Engine;
    friend class SceneManager;
    friend class SceneObject;

    std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);
    // Destroys every root with its hooks; the scene is empty afterwards.
    void Clear();

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace mm
