#pragma once

#include <functional>

namespace mm {

// What the game asks of the application around it: quitting, and going to the background the
// way a phone app does. The platform layer (the window) installs the background handler.
class Application {
public:
    static void Quit() { s_quitRequested = true; }
    static bool IsQuitRequested() { return s_quitRequested; }

    // Sends the application to the background; answers false when there is nothing to send
    // there (no window).
    static bool MoveToBack();
    static void SetMoveToBackHandler(std::function<void()> handler);

    // A development build (`--dev`): adverts are off, rewards come without one and every start
    // counts as a first run. Set once at start, before the game's models are first used.
    static bool IsDevelopmentBuild() { return s_developmentBuild; }
    static void SetDevelopmentBuild(bool development) { s_developmentBuild = development; }

    static void ResetForTests();

private:
    static inline bool s_quitRequested = false;
    static inline std::function<void()> s_moveToBack;
    static inline bool s_developmentBuild = false;
};

}  // namespace mm
