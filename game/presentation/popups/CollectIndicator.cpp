/*
 * Shows a text and a particle burst together and takes both away again. Awake hands the text to
 * the Notification base as its message text and hides it, Open and Close switch text and particles
 * as a pair, and ShowCore replaces the caller's condition with a wait of its own.
 */
#include "game/presentation/popups/CollectIndicator.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

void CollectIndicator::Awake() {
    Notification::Awake();
    _messageText = Indicator;
    showText(false);
    _particle = GetComponent<ParticleSystem>();
    if (!_particle) {
        Log::Error("CollectIndicator on \"" + GetSceneObject().Name() +
                   "\" has no particle system: it shows for one frame");
    }
}

void CollectIndicator::Open(bool) {
    showText(true);
    if (_particle) {
        _particle->Play();
    }
}

// The text goes with the particles: left on, it would stay over the next run.
void CollectIndicator::Close(bool) {
    showText(false);
    if (_particle) {
        _particle->Stop();
    }
}

void CollectIndicator::showText(bool shown) {
    if (Indicator) {
        Indicator->SetEnabled(shown);
    }
}

FrameTask CollectIndicator::ShowCore(std::string text, FrameTask) {
    // With no particle system the wait is zero seconds. It runs on real time, so a slowed or
    // paused game clock doesn't stretch it.
    const float lifetime = _particle ? _particle->StartLifetime() : 0.0f;
    return Notification::ShowCore(std::move(text),
                                  ComponentHelper::AsEnumerator(WaitForSecondsRealtime{lifetime}));
}

}  // namespace mm::game
