#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The swipe listener, the swipe area (with the settings scenes give it) and the on-screen
// steering buttons.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace mm::game
