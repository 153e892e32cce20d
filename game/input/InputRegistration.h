#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The swipe and pinch listeners, the swipe area (with the settings scenes give it), the on-screen
// steering buttons, the back key and the screen's listeners and adapters.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace mm::game
