#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The pages and the menu controller, the pop-ups, their manager, the shared controls and the run
// sandbox, under the names and settings templates and scenes use. Needs the interface's types
// registered first (the controls extend them); menus of other types take the page's settings
// with `.Extends(registry.Get("Page"))`.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace mm::game
