#pragma once

namespace mm {
class ComponentRegistry;
}

namespace mm::game {

// The audio controller, for the scene object that carries the game's five audio sources.
void RegisterGameAudioComponents(ComponentRegistry& registry);

}  // namespace mm::game
