/*
 * Ties a stretch of a box to that box and remembers the path objects placed on it.
 */
#include "game/labyrinth/Container.h"

#include <algorithm>
#include <stdexcept>

#include "game/labyrinth/LabyrinthBox.h"

namespace mm::game {

void Container::Awake() {
    // Looks only at the root object, so a box elsewhere in the hierarchy is not found and the
    // container joins no box's list.
    _parent = GetTransform().Root().GetSceneObject().GetComponent<LabyrinthBox>();
    if (_parent) {
        _parent->AddContainer(*this);
    }
}

bool Container::Rotated() const {
    if (!_parent) {
        throw std::logic_error("Container::Rotated: " + ToString() +
                               " has no LabyrinthBox above it");
    }
    return _parent->Rotated();
}

void Container::AddPathObject(PathObject& pathObject) {
    const auto same = [&pathObject](const Ref<PathObject>& r) { return r.Get() == &pathObject; };
    // Adding an object twice keeps one entry. Entries of destroyed objects stay in the list and
    // are skipped when it is read.
    if (std::none_of(_pathObjects.begin(), _pathObjects.end(), same)) {
        _pathObjects.emplace_back(pathObject);
    }
}

std::vector<PathObject*> Container::GetPathObjects() const {
    std::vector<PathObject*> found;
    found.reserve(_pathObjects.size());
    for (const Ref<PathObject>& pathObject : _pathObjects) {
        if (PathObject* live = pathObject.Get()) {
            found.push_back(live);
        }
    }
    return found;
}

}  // namespace mm::game
