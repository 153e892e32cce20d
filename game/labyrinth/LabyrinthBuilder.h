#pragma once

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/labyrinth/BuilderSettings.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/PathObjectFactory.h"
#include "game/labyrinth/PathObjectType.h"

namespace mm::game {

class ICoinVisitor;
class LabyrinthBox;
class PathObject;

// Grows the labyrinth in front of the mouse as a straight chain of boxes and removes it behind:
// once the chain is MaxRunwayLength long, every new box first deletes the oldest one. Each new
// box is flipped or not, dressed with one of its materials and filled with path objects.
class LabyrinthBuilder {
public:
    static constexpr int MaxRunwayLength = 120;
    static constexpr int MaxAttempts = 100;

    // Without a function the engine's plain Instantiate is used, for the boxes and (through the
    // factory) for the path objects.
    explicit LabyrinthBuilder(InstantiateFunction instantiate = {});

    // Oldest first.
    const std::vector<Ref<LabyrinthBox>>& LabyrinthBoxes() const { return _labyrinthBoxes; }
    float RunwayLength() const;

    const BuilderSettings& Settings() const { return _settings; }
    void ChangeBuilderSettings(BuilderSettings settings) { _settings = std::move(settings); }
    void ChangeFactorySettings(FactorySettings settings);
    const PathObjectFactory& Factory() const { return _pathObjectFactory; }

    // Removes every box and places up to `warmUpCount` empty boxes, stopping once they reach
    // MaxRunwayLength. Throws ApplicationError "Cannot Generate PathObject" when a box cannot be
    // placed.
    void RestartBuilder(int warmUpCount);
    // Appends one box and fills it. Throws ApplicationError "Cannot Generate LabyrinthBox" when
    // no box can be placed, and the fill's errors (the box then stays with what was placed).
    void GenerateLabyrinth(int obstaclesCount, int bonusesCount);
    // Fills obstacle-only containers with o + b obstacles, coin-only ones with o + b bonuses and
    // the others with b bonuses and o extended obstacles, interleaved. The first container that
    // cannot be filled throws ApplicationError "Cannot Generate Obstacles", "Cannot Generate
    // Bonuses" or "Cannot Generate PathObjects"; later containers stay empty.
    void GeneratePathObjects(LabyrinthBox& box, int obstaclesCount, int bonusesCount);

    // Every active coin in the path objects of every box accepts the visitor, box by box.
    void Accept(ICoinVisitor& visitor) const;

    SceneObject* Instantiate(const ObjectTemplate& original, const Vector3& position,
                             const Quaternion& rotation, Transform* parent) const {
        return _pathObjectFactory.Instantiate(original, position, rotation, parent);
    }

private:
    // The new box, or null (logged) when it cannot be placed.
    LabyrinthBox* generateLabyrinthBox();
    LabyrinthBox& placeLabyrinthBox();
    void deleteLabyrinthBox(LabyrinthBox& box);
    // How many of `types` were placed, one per slot; a failure is logged and ends the fill.
    int generatePathObjects(Container& container, const std::vector<PathObjectType>& types);
    PathObject& tryGeneratePathObject(const Vector3& basePosition, PathObjectType type,
                                      float maxSpace);
    void fillContainers(LabyrinthBox& box, Container::ContainerType type,
                        const std::vector<PathObjectType>& types, const char* failure);

    std::vector<Ref<LabyrinthBox>> _labyrinthBoxes;
    PathObjectFactory _pathObjectFactory;
    BuilderSettings _settings;
};

}  // namespace mm::game
