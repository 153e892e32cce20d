/*
 * Keeps the quit flag, the background handler and the build flag in one state object that lives in
 * the running engine. Writers reach it through Engine::Local, readers through ReadLocal, which
 * gives the defaults when no engine runs.
 */
#include "engine/loop/Application.h"

#include "engine/loop/Engine.h"

namespace mm {

namespace {

struct ApplicationState {
    bool QuitRequested = false;
    std::function<void()> MoveToBack;
    bool DevelopmentBuild = false;
};

}  // namespace

void Application::Quit() {
    if (Engine::Exists()) {
        // This only raises a flag; the frame loop's owner has to ask IsQuitRequested.
        Engine::Current().Local<ApplicationState>().QuitRequested = true;
    }
}

bool Application::IsQuitRequested() {
    return Engine::ReadLocal<ApplicationState>().QuitRequested;
}

bool Application::MoveToBack() {
    // Without an engine this is the default, empty function, so the answer is false.
    const std::function<void()>& handler = Engine::ReadLocal<ApplicationState>().MoveToBack;
    if (!handler) {
        return false;
    }
    handler();
    return true;
}

void Application::SetMoveToBackHandler(std::function<void()> handler) {
    Engine::Current().Local<ApplicationState>().MoveToBack = std::move(handler);
}

bool Application::IsDevelopmentBuild() {
    return Engine::ReadLocal<ApplicationState>().DevelopmentBuild;
}

void Application::SetDevelopmentBuild(bool development) {
    Engine::Current().Local<ApplicationState>().DevelopmentBuild = development;
}

}  // namespace mm
