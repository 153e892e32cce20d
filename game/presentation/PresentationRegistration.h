#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pop-ups and their manager, under the names and settings templates use.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
