#pragma once

#include <vector>

#include "engine/assets/ComponentType.h"

namespace mm {

// A component as read from a file: its type, enabled flag and checked settings.
struct ComponentDefinition {
    const ComponentType* Type = nullptr;
    bool Enabled = true;
    std::vector<SettingApplier> Settings;
};

}  // namespace mm
