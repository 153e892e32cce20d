#pragma once

#include <functional>

namespace mm {

// What the game asks of the application around it: quitting, and going to the background the
// way a phone app does. The platform layer (the window) installs the background handler. Both
// belong to the running engine: a new engine starts with no quit asked for and no handler.
class Application {
public:
    // With no engine running there is no frame loop to end, and it does nothing.
    static void Quit();
    static bool IsQuitRequested();

    // Sends the application to the background; answers false when there is nothing to send
    // there (no window).
    static bool MoveToBack();
    // Throws std::logic_error when no engine runs.
    static void SetMoveToBackHandler(std::function<void()> handler);

    // A development build (`--dev`): adverts are off, rewards come without one and every start
    // counts as a first run. Set once at start, before the game's models are first used; false
    // with no engine running.
    static bool IsDevelopmentBuild();
    // Throws std::logic_error when no engine runs.
    static void SetDevelopmentBuild(bool development);
};

}  // namespace mm
