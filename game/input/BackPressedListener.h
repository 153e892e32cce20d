#pragma once

#include "engine/tasks/FrameTask.h"
#include "game/helpers/SceneSingleton.h"

namespace mm::game {

// Gives the back key (the escape key) one meaning: pressed twice in quick succession it sends
// the game to the background, as the home key would; a single press does nothing. The gap is
// measured on real time from the release of the key to the next press.
class BackPressedListener final : public SceneSingleton<BackPressedListener> {
public:
    static constexpr float TimeoutDefault = 0.3f;

    // The longest gap, in seconds, that counts as a double press.
    float Timeout = TimeoutDefault;

    // Sets the scene's listener's Timeout.
    static void Start(float timeout);

protected:
    void Start() override;

private:
    FrameTask listen();
    static void MoveToBackSafe();
};

}  // namespace mm::game
