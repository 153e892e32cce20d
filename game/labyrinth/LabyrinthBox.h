#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthObject.h"
#include "game/labyrinth/LabyrinthObjectPath.h"
#include "game/labyrinth/PathObject.h"

namespace mm {
class Material;
}

namespace mm::game {

// A piece of maze: floor, walls, the containers inside it and the steering paths of its
// corners. Its own box collider is the entry trigger; its walls are the path segments'
// colliders.
class LabyrinthBox : public LabyrinthObject {
public:
    bool Rotated() const override { return _rotated; }
    // Marks the box as turned half a turn about y and mirrors its own box collider's centre on
    // z, so the entry trigger stays at the same end in running direction.
    void SetRotated();

    std::vector<std::shared_ptr<Material>> Materials;
    std::shared_ptr<Material> GetRandomMaterial() const;
    // Replaces the material of the box's own renderer; none leaves it as it is.
    void SetMaterial(const std::shared_ptr<Material>& material);

    // Filled by the containers themselves when they are created, in creation order.
    const std::vector<Ref<Container>>& Containers() const { return _containers; }
    void AddContainer(Container& container) { _containers.emplace_back(container); }

    std::vector<LabyrinthObjectPath>& Paths() { return _paths; }
    // Before any path is used: the segments' map points into the list.
    void SetPaths(std::vector<LabyrinthObjectPath> paths) { _paths = std::move(paths); }
    PathSegment* GetSegment(const Collider& hitCollider);

    // The path objects of all containers, container by container.
    std::vector<PathObject*> GetPathObjects() const;
    template <class T>
    std::vector<T*> GetPathObjects() const;
    // Every TC in each path object and below it, in GetPathObjects order.
    template <class TC>
    std::vector<TC*> GetComponentsInPathObjects(bool includeInactive) const {
        return GetComponentsInPathObjects<PathObject, TC>(includeInactive);
    }
    template <class TP, class TC>
    std::vector<TC*> GetComponentsInPathObjects(bool includeInactive) const;

    void OnTriggerEnter(Collider& other) override { ReportTriggerOnce(other, *this); }
    void OnCollisionEnter(const Collision& collision) override {
        ReportCollision(collision, *this);
    }

private:
    bool _rotated = false;
    std::vector<Ref<Container>> _containers;
    std::vector<LabyrinthObjectPath> _paths;
};

template <class T>
std::vector<T*> LabyrinthBox::GetPathObjects() const {
    std::vector<T*> found;
    for (PathObject* pathObject : GetPathObjects()) {
        if (auto* match = dynamic_cast<T*>(pathObject)) {
            found.push_back(match);
        }
    }
    return found;
}

template <class TP, class TC>
std::vector<TC*> LabyrinthBox::GetComponentsInPathObjects(bool includeInactive) const {
    std::vector<TC*> found;
    for (TP* pathObject : GetPathObjects<TP>()) {
        auto own = pathObject->template GetComponentsInChildren<TC>(includeInactive);
        found.insert(found.end(), own.begin(), own.end());
    }
    return found;
}

}  // namespace mm::game
