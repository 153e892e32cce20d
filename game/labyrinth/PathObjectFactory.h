#pragma once

#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "game/labyrinth/FactorySettings.h"
#include "game/labyrinth/PathObjectType.h"

namespace mm {
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace mm

namespace mm::game {

class ITransformVariation;
class PathObject;

// How the labyrinth creates objects: the run passes its collision visitor's instantiation, which
// also hands the visitor to the new object.
using InstantiateFunction = std::function<SceneObject*(const ObjectTemplate&, const Vector3&,
                                                       const Quaternion&, Transform*)>;

// Draws a path-object template and one of its location variations, instantiates it and, for an
// extended obstacle, puts a coin on top of it.
class PathObjectFactory {
public:
    // Without a function the engine's plain Instantiate is used.
    explicit PathObjectFactory(InstantiateFunction instantiate = {});

    const FactorySettings& Settings() const { return _settings; }
    void ChangeFactorySettings(FactorySettings settings) { _settings = std::move(settings); }

    // A new path object at a pose drawn around `basePosition` (a point in the container's
    // frame); the coin of an extended obstacle is its child, so it follows every later move.
    // Never throws: every failure is logged as an exception and gives null, and the caller
    // retries. An object made before a later step failed is destroyed again.
    PathObject* GeneratePathObject(const Vector3& basePosition, PathObjectType type);

    SceneObject* Instantiate(const ObjectTemplate& original, const Vector3& position,
                             const Quaternion& rotation, Transform* parent) const;

private:
    PathObject& Generate(const Vector3& basePosition, PathObjectType type);
    void AddCoin(const PathObject& original, const ITransformVariation& variation,
                 SceneObject& obstacle);

    FactorySettings _settings;
    InstantiateFunction _instantiate;
};

}  // namespace mm::game
