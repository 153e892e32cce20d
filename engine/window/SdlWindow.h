#pragma once

#include <functional>
#include <string>

#include "engine/input/IDisplay.h"

struct SDL_Window;
union SDL_Event;

namespace mm {

// The game's window: starts SDL's video, owns the window, tells when the game is in the
// background (focus lost or minimised) the way a phone tells an app. One exists at a time.
class SdlWindow final : public IDisplay {
public:
    // Resizable, with a depth buffer, ready for an OpenGL context. Throws std::runtime_error
    // with SDL's reason when there is no video.
    SdlWindow(const std::string& title, int width, int height);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    SDL_Window* Native() const { return _window; }

    int PixelWidth() const override;
    int PixelHeight() const override;
    int RefreshRate() const override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void SetSleepTimeout(int seconds) override;

    // Takes every waiting event: quitting asks the application to quit, window events move
    // the game to and from the background, and every event goes on to `forward` (input).
    void PollEvents(const std::function<void(const SDL_Event&)>& forward);
    // Sleeps until an event arrives or the time is up: the background loop.
    void WaitForEvent(int milliseconds) const;
    bool IsInBackground() const { return _minimised || _focusLost; }
    void Minimise();
    void Swap();

private:
    void OnWindowEvent(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    bool _minimised = false;
    bool _focusLost = false;
};

}  // namespace mm
