#pragma once

#include "engine/scene/Scene.h"
#include "game/input/IInputImplementator.h"

namespace mm::game {

// The steering the mouse asks for, from the input implementation of the loaded scene (in the
// run scenes, the swipe area).
//
// On the desktop the keyboard steers too while keys are enabled: the arrow keys left and right
// and the up arrow or space start the pulses of a swipe left, right and up. Phones have no
// keyboard steering; there EnableKeys and DisableKeys do nothing.
//
// The running engine keeps the implementation in force and the keys flag: a new engine starts
// with none and keys disabled. The setters throw std::logic_error when no engine runs.
class InputListener {
public:
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    static constexpr bool HasKeyboardSteering = false;
#else
    static constexpr bool HasKeyboardSteering = true;
#endif

    // Takes the first active component of the scene, in the scene's search order, that is an
    // input implementation (none if there is none) and logs how long the search took.
    static void ScanForControls(const Scene& scene);

    // Throw std::logic_error while no input implementation is in force.
    static float GetHorizontal();
    static bool GetJump();

    static void EnableKeys();
    static void DisableKeys();
    static bool KeysEnabled();

private:
    static IInputImplementator& Adapter(const char* call);
};

}  // namespace mm::game
