#pragma once

#include <string_view>

namespace mm {

class SceneObject;

// The tree that inner references of a template are resolved in while it is built: paths are
// written from the root of the template that contains them.
class BuildContext {
public:
    explicit BuildContext(SceneObject& root) : _root(&root) {}

    SceneObject& Root() const { return *_root; }
    // "" or "." is the root itself; otherwise a '/'-separated path of child names below it.
    // Null when nothing is there.
    SceneObject* FindObject(std::string_view path) const;

private:
    SceneObject* _root;
};

}  // namespace mm
