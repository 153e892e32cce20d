/*
 * Draws a sign-in screen and drives the leaderboard service from its one button. OnGui draws the
 * status and, unless a sign-in is pending, passes a click to OnButton, which signs out or starts
 * an authentication. The reply arrives in a callback that clears the pending flag and sets the
 * status text for a later draw.
 */
#include "game/effects/TestGui.h"

#include "engine/core/Rect.h"
#include "engine/input/Screen.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Gui.h"
#include "engine/scene/Ref.h"

namespace mm::game {

namespace {

// Looked up anew at each use, so callers get null while no platform services are installed.
ILeaderboardService* Service() {
    return PlatformServices::IsInstalled() ? &PlatformServices::Instance().Leaderboard() : nullptr;
}

}  // namespace

void TestGui::Start() {
    if (ILeaderboardService* service = Service()) {
        service->Activate();
    }
}

void TestGui::OnGui() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    GuiStyle label = GuiStyle::Label();
    label.FontSize = static_cast<int>(height * FontSizeMult);
    GuiStyle button = GuiStyle::Button();
    button.FontSize = label.FontSize;

    ILeaderboardService* service = Service();
    if (service == nullptr) {
        _statusText = "No games services.";
    }
    Gui::Label(Rect(20, 20, width, height * 0.25f), _statusText, label);
    if (_waitingForAuth || service == nullptr) {
        return;
    }
    const Rect buttonRect(width * 0.25f, height * 0.1f, width * 0.5f, height * 0.25f);
    // Centred below the button: on a 1000 × 800 screen the button is at (250, 80), 500 × 200, and
    // the square at (375, 300) with a side of 250.
    const Rect pictureRect(buttonRect.x + buttonRect.width * 0.25f,
                           buttonRect.y + buttonRect.height * 1.1f, buttonRect.width * 0.5f,
                           buttonRect.width * 0.5f);
    const bool signedIn = service->IsAuthenticated();
    if (signedIn) {
        // The local games services keep no picture of the player.
        Gui::Label(pictureRect, "No image available", label);
        _statusText = "Ready: " + service->LocalUser().id;
    }
    // Handled after the "Ready" text is set, so the status that OnButton sets is the one left for
    // the next draw.
    if (Gui::Button(buttonRect, signedIn ? "Sign Out" : "Authenticate", button)) {
        OnButton(*service);
    }
}

void TestGui::OnButton(ILeaderboardService& service) {
    if (service.IsAuthenticated()) {
        _statusText = "Signing out.";
        service.SignOut();
        return;
    }
    // Set before the call, so that a callback run from within it would still clear the flag.
    _waitingForAuth = true;
    _statusText = "Authenticating...";
    // The reply may come after this component is destroyed; the Ref then gives null and the reply
    // is dropped.
    service.Authenticate([self = Ref<TestGui>(this)](bool success, const std::string&) {
        TestGui* gui = self.Get();
        ILeaderboardService* current = Service();
        if (gui == nullptr) {
            return;
        }
        gui->_waitingForAuth = false;
        gui->_statusText = success && current != nullptr
                               ? "Welcome " + current->LocalUser().userName
                               : "Authentication failed.";
    });
}

}  // namespace mm::game
