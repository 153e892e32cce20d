/*
 * Adds the audio controller to the component registry under the name "AudioController".
 */
#include "game/audio/AudioRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/AudioController.h"

namespace mm::game {

void RegisterGameAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioController>("AudioController");
}

}  // namespace mm::game
