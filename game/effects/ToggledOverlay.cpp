/*
 * Keeps an overlay's handle in line with a flag that a key flips. Hide drops only the handle, so a
 * later Update adds the overlay again.
 */
#include "game/effects/ToggledOverlay.h"

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/render/GuiSystem.h"

namespace mm::game {

ToggledOverlay::ToggledOverlay(Key key, std::function<void()> onGui)
    : _key(key), _onGui(std::move(onGui)) {}

void ToggledOverlay::Update() {
    if (Input::GetKeyDown(_key)) {
        _shown = !_shown;
    }
    if (!_shown) {
        _handle.Reset();
    } else if (!_handle.Active()) {
        // Without a GUI system this is tried again at each Update.
        if (GuiSystem* gui = Engine::FindSystem<GuiSystem>()) {
            _handle = gui->AddOverlay(_onGui);
        }
    }
}

}  // namespace mm::game
