/*
 * Plays the source and counts once for each touch just begun, so two fingers landing together
 * count two.
 */
#include "app/DemoTapSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

namespace mm::app {

void DemoTapSound::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began && _source != nullptr) {
            _source->Play();
            ++_plays;
        }
    }
}

}  // namespace mm::app
