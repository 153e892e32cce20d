#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The swipe listener and the swipe area, with the settings scenes give the area.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace mm::game
