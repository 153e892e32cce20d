#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pages and the menu controller, the pop-ups, their manager and the hit bar, under the names
// and settings templates use. Menus of other types take the page's settings with
// `.Extends(registry.Get("Page"))`.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
