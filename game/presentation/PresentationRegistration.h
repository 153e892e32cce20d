#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pop-ups, their manager, the shared controls and the hit bar, under the names and settings
// templates use. Needs the interface's types registered first (the controls extend them).
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
