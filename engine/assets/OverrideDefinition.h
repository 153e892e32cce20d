#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentDefinition.h"

namespace mm {

// Changes to one object of a nested template instance: settings of components it already has
// (matched by type) and its active flag. `Path` is below the instance's root.
struct OverrideDefinition {
    std::string Path;
    std::optional<bool> Active;
    std::vector<ComponentDefinition> Components;
    // Where the override was written, for errors found while building.
    std::string File;
    std::string ObjectPath;
    std::string Field;
};

}  // namespace mm
