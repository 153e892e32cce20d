/*
 * Shows a message for as long as one particle lives: ShowCore takes its wait from the particle
 * system's start lifetime, while Open and Close start and stop the particles, so Awake must have
 * found the system first.
 */
#include "game/presentation/CollectIndicator.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

void CollectIndicator::Awake() {
    Notification::Awake();
    _messageText = Indicator;
    _particle = GetComponent<ParticleSystem>();
    if (!_particle) {
        Log::Error("CollectIndicator on \"" + GetSceneObject().Name() +
                   "\" has no particle system: it shows for one frame");
    }
}

void CollectIndicator::Open(bool) {
    if (_particle) {
        _particle->Play();
    }
}

void CollectIndicator::Close(bool) {
    if (_particle) {
        _particle->Stop();
    }
}

FrameTask CollectIndicator::ShowCore(std::string text, FrameTask) {
    // Without a particle system the wait is zero seconds; the wait passed in is not used in either
    // case.
    const float lifetime = _particle ? _particle->StartLifetime() : 0.0f;
    return Notification::ShowCore(std::move(text),
                                  ComponentHelper::AsEnumerator(WaitForSecondsRealtime{lifetime}));
}

}  // namespace mm::game
