#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pages and the menu controller, the pop-ups and their manager, under the names and settings
// templates use. Menus of other types take the page's settings with
// `.Extends(registry.Get("Page"))`.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
