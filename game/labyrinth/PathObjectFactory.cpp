/*
 * Creates path objects from randomly drawn templates. GeneratePathObject wraps Generate and turns
 * its exceptions into a log entry and null; Generate draws a template, a variation and a pose, and
 * only then instantiates. For an extended obstacle AddCoin works from the same variation, so the
 * coin's place belongs to the obstacle's pose. Obstacles and coins both go through Instantiate, so
 * a function given to the constructor applies to both.
 */
#include "game/labyrinth/PathObjectFactory.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/helpers/ApplicationError.h"
#include "game/labyrinth/Obstacle.h"
#include "game/labyrinth/PathObjectPlacement.h"
#include "game/labyrinth/TemplateStore.h"

namespace mm::game {

namespace {

// A failure of one attempt, for the caller to retry.
class NullReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

PathObjectFactory::PathObjectFactory(InstantiateFunction instantiate)
    : _instantiate(std::move(instantiate)) {}

SceneObject* PathObjectFactory::Instantiate(const ObjectTemplate& original, const Vector3& position,
                                            const Quaternion& rotation, Transform* parent) const {
    if (_instantiate) {
        return _instantiate(original, position, rotation, parent);
    }
    // The mm:: is needed: the bare name would find this member function instead of the engine's.
    return &mm::Instantiate(original, position, rotation, parent);
}

PathObject* PathObjectFactory::GeneratePathObject(const Vector3& basePosition,
                                                  PathObjectType type) {
    try {
        return &Generate(basePosition, type);
    } catch (const std::exception& e) {
        Log::Exception(e);
        return nullptr;
    }
}

PathObject& PathObjectFactory::Generate(const Vector3& basePosition, PathObjectType type) {
    const auto original = _settings.GetRandomPathObject(type);
    if (original == nullptr) {
        throw NullReference("No path-object template to draw");
    }
    // The variation is read from the template's prototype, so nothing has to be undone when the
    // draw or the pose fails.
    const auto* component = TemplateStore::PrototypeOf(*original).GetComponent<PathObject>();
    if (component == nullptr) {
        throw NullReference("Template is not a PathObject: " + original->Name());
    }
    const ITransformVariation& variation = component->GetRandomLocationVariation();
    Vector3 position;
    Vector3 euler;
    if (!PathObjectPlacement::GeneratePathObjectTransform(variation, basePosition, position,
                                                          euler)) {
        throw NullReference("PathObject transform");
    }
    SceneObject* created = Instantiate(*original, position, Quaternion::Euler(euler), nullptr);
    if (created == nullptr) {
        throw NullReference("Instantiate newObject");
    }
    // From here on the object exists, so whatever is thrown has to destroy it first. The rethrow
    // keeps the original exception for GeneratePathObject to log.
    try {
        if (type == PathObjectType::ObstacleExtended) {
            AddCoin(*component, variation, *created);
        }
        auto* pathObject = created->GetComponent<PathObject>();
        if (pathObject == nullptr) {
            throw NullReference("Object is not a PathObject: " + created->ToString());
        }
        return *pathObject;
    } catch (...) {
        Object::Destroy(created);
        throw;
    }
}

void PathObjectFactory::AddCoin(const PathObject& original, const ITransformVariation& variation,
                                SceneObject& obstacle) {
    // Checks the drawn template itself, since the requested type alone does not prove that it is
    // an Obstacle.
    if (dynamic_cast<const Obstacle*>(&original) == nullptr) {
        throw ApplicationError("Not an extended obstacle: " + original.ToString());
    }
    Vector3 offset;
    // A variation of another class casts to null, which GenerateCoinTransform logs and answers
    // with false, so such a failure is logged twice. The zero default means that an axis without a
    // text adds no offset.
    if (!Obstacle::GenerateCoinTransform(
            dynamic_cast<const ObstacleTransformVariation*>(&variation), Vector3::zero(), offset)) {
        throw NullReference("coin transform");
    }
    const auto coin = _settings.GetRandomCoinObject();
    if (coin == nullptr) {
        throw NullReference("No coin template to draw");
    }
    Transform& parent = obstacle.GetTransform();
    // Only the heading is random; the coin stays upright.
    const Quaternion yaw = Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0);
    // The offset is added along the world axes and not turned with the obstacle: a parent at (1,
    // 0, 5) and an offset of (0, 2, 0) give (1, 2, 5) whatever the rotation.
    if (Instantiate(*coin, parent.Position() + offset, yaw, &parent) == nullptr) {
        throw NullReference("Instantiate coin");
    }
}

}  // namespace mm::game
