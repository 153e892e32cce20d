/*
 * Plays and counts once per touch in its Began phase, so a held finger does not repeat the sound.
 */
#include "game/preview/DemoTapSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

namespace mm::game {

void DemoTapSound::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began && _source) {
            _source->Play();
            ++_plays;
        }
    }
}

}  // namespace mm::game
