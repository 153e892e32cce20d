/*
 * Answers the game's input questions by looking up the running engine's InputSystem on each call
 * and reading what that system gathered at its last PollInput. Nothing is cached here, so a
 * missing system is met afresh each time: no touches, no keys, and the mouse at zero.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"

namespace mm {

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index) {
    const std::span<const Touch> touches = Touches();
    // With two touches, 0 and 1 pass while 2 and -1 throw; with none, index 0 throws too.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) +
                                " is not below TouchCount() " + std::to_string(touches.size()));
    }
    return touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::Touches() {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    if (system == nullptr) {
        return {};
    }
    // The span views the system's own list, so read it within the frame; GetTouch returns a copy
    // that can be kept.
    return system->Touches();
}

bool Input::GetKey(Key key) {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system != nullptr && system->Keys().Held(key);
}

bool Input::GetKeyDown(Key key) {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system != nullptr && system->Keys().Pressed(key);
}

bool Input::GetKeyUp(Key key) {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system != nullptr && system->Keys().Released(key);
}

Vector2 Input::MousePosition() {
    const InputSystem* system = Engine::FindSystem<InputSystem>();
    return system == nullptr ? Vector2::zero() : system->MousePosition();
}

}  // namespace mm
