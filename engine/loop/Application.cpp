#include "engine/loop/Application.h"

namespace mm {

bool Application::MoveToBack() {
    if (!s_moveToBack) {
        return false;
    }
    s_moveToBack();
    return true;
}

void Application::SetMoveToBackHandler(std::function<void()> handler) {
    s_moveToBack = std::move(handler);
}

void Application::ResetForTests() {
    s_quitRequested = false;
    s_moveToBack = nullptr;
    s_developmentBuild = false;
}

}  // namespace mm
