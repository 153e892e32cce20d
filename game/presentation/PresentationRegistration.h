#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pop-ups, their manager, the hit bar and the run sandbox, under the names and settings
// templates and scenes use.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
