#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentDefinition.h"
#include "engine/assets/OverrideDefinition.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace mm {

class JsonTemplate;

// One object of a template or scene file, checked once and built many times. An object with an
// `Instance` is built from that template first; its own fields, components and children are
// then added to the instance's root, and its overrides applied inside the instance.
struct ObjectDefinition {
    std::string Name;
    std::optional<bool> Active;
    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
    std::optional<Vector3> Scale;
    std::vector<ComponentDefinition> Components;
    std::vector<ObjectDefinition> Children;
    std::shared_ptr<const JsonTemplate> Instance;
    std::vector<OverrideDefinition> Overrides;
};

}  // namespace mm
