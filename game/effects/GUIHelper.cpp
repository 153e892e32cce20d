/*
 * Asks about each key on every update; a key that goes down and up within one update gives a
 * single line.
 */
#include "game/effects/GUIHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyName.h"

namespace mm::game {

void GUIHelper::Update() {
    for (std::size_t i = 0; i < KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        if (Input::GetKeyDown(key) || Input::GetKeyUp(key)) {
            Log::Info("Detected key code: " + std::string(KeyName(key)));
        }
    }
}

}  // namespace mm::game
