#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/labyrinth/LabyrinthObject.h"
#include "game/labyrinth/PathObject.h"

namespace mm::game {

class LabyrinthBox;

// A straight stretch of a box, cut into equal slots that each take one path object. Its trigger
// volume tells the run when the mouse enters it (to turn the camera and the heading).
class Container : public LabyrinthObject {
public:
    enum class ContainerType : int { None = 0, ObstacleOnly = 1, CoinOnly = 2, AllPathObjects = 3 };

    ContainerType Type = ContainerType::AllPathObjects;

    // The box of the container's hierarchy; empty when there is none above it.
    LabyrinthBox* Parent() const { return _parent.Get(); }
    // The flip of the box. Throws std::logic_error without a box.
    bool Rotated() const override;

    void AddPathObject(PathObject& pathObject);
    // The placed path objects that still exist, in the order they were added.
    std::vector<PathObject*> GetPathObjects() const;
    template <class T>
    std::vector<T*> GetPathObjects() const {
        std::vector<T*> found;
        for (PathObject* pathObject : GetPathObjects()) {
            if (auto* match = dynamic_cast<T*>(pathObject)) {
                found.push_back(match);
            }
        }
        return found;
    }

    void OnTriggerEnter(Collider& other) override { ReportTriggerOnce(other, *this); }

protected:
    void Awake() override;

private:
    Ref<LabyrinthBox> _parent;
    std::vector<Ref<PathObject>> _pathObjects;
};

}  // namespace mm::game
