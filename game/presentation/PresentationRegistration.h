#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pop-ups, their manager and the hit bar, under the names and settings templates use.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
