/*
 * Runs SDL's video system and one OpenGL window, from start-up to shutdown. Events taken from
 * SDL's queue pass through PollEvents, which turns a quit into an application quit, lets this
 * window's own events update the two background flags, and then forwards each event. The
 * constructor also compares the loaded libraries before and after the window is made, and pins the
 * new ones in memory.
 */
#include "engine/window/SdlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/loop/Application.h"

namespace mm {

namespace {

// Sorted because the set difference in KeepLoadedSince needs both lists in the same order; the
// callback's 0 tells dl_iterate_phdr to go on to the next module.
std::vector<std::string> LoadedModules() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(module->dlpi_name);
            return 0;
        },
        &names);
    std::sort(names.begin(), names.end());
    return names;
}

// The video system loads libraries for the window (the GL library and Mesa's driver), and
// unloads them when it goes; what they allocated once is unreachable then, and the leak check of
// the sanitizer build reports it. They stay to the end of the process instead, as in a program
// that keeps its window.
void KeepLoadedSince(const std::vector<std::string>& before) {
    std::vector<std::string> added;
    const std::vector<std::string> now = LoadedModules();
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    for (const std::string& module : added) {
        // Only marks a module already loaded; the handle is never closed.
        static_cast<void>(dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE));
    }
}

}  // namespace

// The module list is taken before video starts, so that whatever SDL loads from here on counts as
// new.
SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    const std::vector<std::string> modules = LoadedModules();
    SdlInputBackend::SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("SdlWindow: no video: ") + SDL_GetError());
    }
    // SDL uses these when it creates the window, so setting them afterwards would have no effect
    // on it.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        // Copied before the shutdown, which may replace SDL's error text. The destructor doesn't
        // run when a constructor throws, so video is stopped here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SdlWindow: cannot open a window: " + reason);
    }
    KeepLoadedSince(modules);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Real pixels, not window units: with high DPI allowed, a window 800 units wide can be 1600 pixels
// wide on a display scaled by 2.
int SdlWindow::PixelWidth() const {
    int width = 0;
    SDL_GetWindowSizeInPixels(_window, &width, nullptr);
    return width;
}

int SdlWindow::PixelHeight() const {
    int height = 0;
    SDL_GetWindowSizeInPixels(_window, nullptr, &height);
    return height;
}

// 0 when SDL can't give the window's display mode; SDL also uses 0 for an unspecified rate.
int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(_window, &mode) == 0 ? mode.refresh_rate : 0;
}

bool SdlWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The desktop kind of full screen keeps the display's current resolution instead of switching its
// mode.
void SdlWindow::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// A desktop has no per-app dimming time: only "stay awake" or not.
void SdlWindow::SetSleepTimeout(int seconds) {
    if (seconds == Screen::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// Runs until the queue is empty. Window events of other windows don't touch the background flags
// but are forwarded all the same.
void SdlWindow::PollEvents(const std::function<void(const SDL_Event&)>& forward) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.windowID == SDL_GetWindowID(_window)) {
            OnWindowEvent(event);
        }
        forward(event);
    }
}

// With a null event SDL leaves the arriving event in the queue, so the next PollEvents still
// receives it.
void SdlWindow::WaitForEvent(int milliseconds) const {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

// Focus and visibility are kept apart because they return separately: a window minimised after
// losing focus sets both flags, and restoring it clears only _minimised, so the game stays in the
// background until focus is gained too.
void SdlWindow::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focusLost = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focusLost = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            break;
        default:
            break;
    }
}

void SdlWindow::Minimise() {
    SDL_MinimizeWindow(_window);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace mm
