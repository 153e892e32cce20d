#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The components of a run (the mouse, the run camera, the run controller) with the settings
// their templates and scenes set.
void RegisterRunComponents(ComponentRegistry& registry);

}  // namespace mm::game
