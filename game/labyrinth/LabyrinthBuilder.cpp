/*
 * Keeps the chain of boxes and fills them with path objects. GenerateLabyrinth appends a box, then
 * GeneratePathObjects goes through its containers by type, and each slot gets an object from the
 * factory that fits its space. The inner steps throw; generateLabyrinthBox and generatePathObjects
 * log the exception and report null or a short count, which their callers turn into an
 * ApplicationError.
 */
#include "game/labyrinth/LabyrinthBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/collidables/CoinBehavior.h"
#include "game/helpers/ApplicationError.h"
#include "game/helpers/Utility.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/PathObject.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::game {

namespace {

const Quaternion HalfTurn = Quaternion::Euler(0, 180, 0);

}  // namespace

LabyrinthBuilder::LabyrinthBuilder(InstantiateFunction instantiate)
    : _pathObjectFactory(std::move(instantiate)) {
    _labyrinthBoxes.reserve(5);
}

// Summed afresh on each call, so a destroyed box stops counting without any update here.
float LabyrinthBuilder::RunwayLength() const {
    float length = 0;
    for (const Ref<LabyrinthBox>& box : _labyrinthBoxes) {
        if (box) {
            length += box->LocalLengthOnZ();
        }
    }
    return length;
}

void LabyrinthBuilder::ChangeFactorySettings(FactorySettings settings) {
    _pathObjectFactory.ChangeFactorySettings(std::move(settings));
}

void LabyrinthBuilder::RestartBuilder(int warmUpCount) {
    while (!_labyrinthBoxes.empty()) {
        LabyrinthBox* oldest = _labyrinthBoxes.front().Get();
        if (oldest == nullptr) {
            // A dead entry has no box to pass to deleteLabyrinthBox, so it is erased directly.
            // Either way the list gets shorter on each pass and the loop ends.
            _labyrinthBoxes.erase(_labyrinthBoxes.begin());
        } else {
            deleteLabyrinthBox(*oldest);
        }
    }
    float length = 0;
    // The length is tested before each box, so the last one may reach past the limit: boxes of 25
    // stop after the fifth, at 125.
    for (int placed = 0; placed < warmUpCount && length < MaxRunwayLength; ++placed) {
        LabyrinthBox* box = generateLabyrinthBox();
        if (box == nullptr) {
            throw ApplicationError("Cannot Generate PathObject");
        }
        length += box->LocalLengthOnZ();
    }
}

void LabyrinthBuilder::GenerateLabyrinth(int obstaclesCount, int bonusesCount) {
    LabyrinthBox* box = generateLabyrinthBox();
    if (box == nullptr) {
        throw ApplicationError("Cannot Generate LabyrinthBox");
    }
    GeneratePathObjects(*box, obstaclesCount, bonusesCount);
}

void LabyrinthBuilder::GeneratePathObjects(LabyrinthBox& box, int obstaclesCount,
                                           int bonusesCount) {
    // With 2 obstacles and 1 bonus the total is 3, so single-type containers get 3 objects each.
    // The clamp comes before the cast, because a negative count would become a huge size.
    const auto total = static_cast<std::size_t>(std::max(0, obstaclesCount + bonusesCount));
    fillContainers(box, Container::ContainerType::ObstacleOnly,
                   std::vector(total, PathObjectType::ObstacleSimple), "Cannot Generate Obstacles");
    fillContainers(box, Container::ContainerType::CoinOnly,
                   std::vector(total, PathObjectType::Bonus), "Cannot Generate Bonuses");
    const std::vector bonuses(static_cast<std::size_t>(std::max(0, bonusesCount)),
                              PathObjectType::Bonus);
    const std::vector obstacles(static_cast<std::size_t>(std::max(0, obstaclesCount)),
                                PathObjectType::ObstacleExtended);
    fillContainers(box, Container::ContainerType::AllPathObjects,
                   Utility::EquallyCombine(bonuses, obstacles), "Cannot Generate PathObjects");
}

void LabyrinthBuilder::fillContainers(LabyrinthBox& box, Container::ContainerType type,
                                      const std::vector<PathObjectType>& types,
                                      const char* failure) {
    for (const Ref<Container>& container : box.Containers()) {
        if (container && container->Type == type &&
            generatePathObjects(*container, types) < static_cast<int>(types.size())) {
            throw ApplicationError(failure);
        }
    }
}

void LabyrinthBuilder::Accept(ICoinVisitor& visitor) const {
    for (const Ref<LabyrinthBox>& box : _labyrinthBoxes) {
        if (!box) {
            continue;
        }
        for (CoinBehavior* coin : box->GetComponentsInPathObjects<CoinBehavior>(false)) {
            coin->Accept(visitor);
        }
    }
}

LabyrinthBox* LabyrinthBuilder::generateLabyrinthBox() {
    try {
        return &placeLabyrinthBox();
    } catch (const std::exception& e) {
        Log::Exception(e);
        return nullptr;
    }
}

LabyrinthBox& LabyrinthBuilder::placeLabyrinthBox() {
    // At most one box goes per call. Reaching the limit implies a list that is not empty, so
    // front() is valid once the first test holds. The removal comes before the draw and is not
    // undone if placing then fails.
    if (RunwayLength() >= MaxRunwayLength && _labyrinthBoxes.front()) {
        deleteLabyrinthBox(*_labyrinthBoxes.front());
    }
    const bool flipped = Random::Value() > 0.5f;
    Quaternion rotation = flipped ? HalfTurn : Quaternion::identity();

    const auto original = _settings.GetRandomObject();
    if (original == nullptr) {
        throw std::runtime_error("No labyrinth box template to draw");
    }
    // The template itself is checked and measured, since the spacing below needs the new box's
    // length before the box exists.
    auto* component = TemplateStore::PrototypeOf(*original).GetComponent<LabyrinthBox>();
    if (component == nullptr) {
        throw std::runtime_error("Template is not a LabyrinthBox: " + original->Name());
    }
    Vector3 position = Vector3::zero();
    if (!_labyrinthBoxes.empty() && _labyrinthBoxes.back()) {
        LabyrinthBox& last = *_labyrinthBoxes.back();
        const Transform& lastTransform = last.GetTransform();
        // Half of each length, measured between the two positions: boxes of 20 and 30 stand 25
        // apart.
        const float spacing = (last.LocalLengthOnZ() + component->LocalLengthOnZ()) * 0.5f;
        // The next box follows the unflipped frame of the last one, so flips never bend the
        // chain.
        if (last.Rotated()) {
            // The inverse cancels the half turn in the last box's rotation. That box's forward
            // axis points the opposite way too, so the spacing is added here and subtracted in the
            // other branch; both lead in the same direction.
            rotation = rotation * Quaternion::Inverse(HalfTurn);
            position = lastTransform.Position() + spacing * lastTransform.Forward();
        } else {
            position = lastTransform.Position() - spacing * lastTransform.Forward();
        }
        rotation = rotation * lastTransform.Rotation();
    }

    SceneObject* created = Instantiate(*original, position, rotation, nullptr);
    if (created == nullptr) {
        throw std::runtime_error("Instantiate LabyrinthBox");
    }
    auto* box = created->GetComponent<LabyrinthBox>();
    if (box == nullptr) {
        Object::Destroy(created);
        throw std::runtime_error("Object is not a LabyrinthBox: " + created->ToString());
    }
    if (flipped) {
        // The flag must match the flip drawn above: the next box and the filling of containers
        // both read it to take the half turn back out.
        box->SetRotated();
    }
    box->SetMaterial(box->GetRandomMaterial());
    // Listed last, so a throw further up leaves no entry for an unfinished box.
    _labyrinthBoxes.emplace_back(*box);
    return *box;
}

void LabyrinthBuilder::deleteLabyrinthBox(LabyrinthBox& box) {
    const auto found = std::find(_labyrinthBoxes.begin(), _labyrinthBoxes.end(), &box);
    if (found == _labyrinthBoxes.end()) {
        return;
    }
    // The parameter refers to the box and not to its list entry, so it stays usable after the
    // erase.
    _labyrinthBoxes.erase(found);
    // The path objects are reached through the box's containers, so they are collected before the
    // box is destroyed.
    for (PathObject* pathObject : box.GetPathObjects()) {
        Object::Destroy(&pathObject->GetSceneObject());
    }
    Object::Destroy(&box.GetSceneObject());
}

int LabyrinthBuilder::generatePathObjects(Container& container,
                                          const std::vector<PathObjectType>& types) {
    int placed = 0;
    try {
        if (types.empty()) {
            return 0;
        }
        const float length = container.LocalLengthOnZ();
        const auto count = static_cast<float>(types.size());
        const float maxSpace = length / count;
        for (const PathObjectType type : types) {
            // The middle of slot number `placed`, counted from the +z end. A length of 12 with 3
            // types gives z = 4, 0 and -4, each slot 4 long.
            const float z =
                length / 2 - length * (2.0f * static_cast<float>(placed) + 1) / (2.0f * count);
            PathObject& pathObject = tryGeneratePathObject(Vector3(0, 0, z), type, maxSpace);
            // Registered before the steps below, so that if Rotated() throws, deleteLabyrinthBox
            // can still find the object.
            container.AddPathObject(pathObject);

            const Transform& frame = container.GetTransform();
            Quaternion r = frame.Rotation();
            if (container.Rotated()) {
                // Without the box's half turn, slots run in the same direction in flipped and
                // unflipped boxes.
                r = r * Quaternion::Inverse(HalfTurn);
            }
            Transform& placedTransform = pathObject.GetTransform();
            // Up to here the position is an offset in the container's frame; this makes it a world
            // position, so it must happen exactly once.
            placedTransform.SetPosition(frame.Position() + r * placedTransform.Position());
            // Adds only the heading to the rotation the object already has; any tilt of the
            // container is left out.
            placedTransform.Rotate(Vector3::up(), r.eulerAngles().y, Space::World);
            ++placed;
        }
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    return placed;
}

PathObject& LabyrinthBuilder::tryGeneratePathObject(const Vector3& basePosition,
                                                    PathObjectType type, float maxSpace) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        PathObject* pathObject = _pathObjectFactory.GeneratePathObject(basePosition, type);
        if (pathObject == nullptr) {
            // A null from the factory uses up an attempt as well, so the loop stays bounded.
            continue;
        }
        // The room left on either side of the slot's middle. With a space of 4, an extent of 0.5
        // allows shifts up to 1.5, while an extent of 2.5 gives -0.5 and is rejected; exactly 0
        // still fits.
        const float maxOffset = maxSpace * 0.5f - pathObject->GetExtentOnZ();
        if (maxOffset >= 0) {
            Transform& transform = pathObject->GetTransform();
            transform.SetPosition(transform.Position() +
                                  Vector3(0, 0, Random::Range(-maxOffset, maxOffset)));
            return *pathObject;
        }
        Log::Warning(
            fmt::format("Obstacle='{0}' maxOffset={1}. Obstacle is too big to fit "
                        "without colliding with other obstacles.",
                        pathObject->ToString(), maxOffset));
        // A rejected object belongs to no container yet, so it has to be removed here.
        Object::Destroy(&pathObject->GetSceneObject());
    }
    // Caught in generatePathObjects, where it ends the filling of that container.
    throw ApplicationError("Too many Retries. Aborting PathObject generation.");
}

}  // namespace mm::game
