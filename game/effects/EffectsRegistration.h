#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The effect components that templates and scenes may name, with the settings they set.
void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace mm::game
