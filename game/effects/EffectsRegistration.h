#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The effect components that templates and scenes may name, with the settings they set: the
// image effects and the development tools with settings named as their fields in camelCase
// ("bloomShader", "softThreshold", "flipX", ...).
void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace mm::game
