#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "game/effects/ToggledOverlay.h"

namespace mm {
class ILeaderboardService;
}  // namespace mm

namespace mm::game {

// A sign-in test screen for the games services, shown and hidden with F4: a status line and one
// button that signs the local player in ("Authenticate") or out ("Sign Out"), with a square
// for the player's picture below it. Nothing else is drawn while a sign-in is pending.
class TestGui final : public Component {
public:
    static constexpr Key ToggleKey = Key::F4;
    // Font sizes as a fraction of the screen's height.
    static constexpr float FontSizeMult = 0.05f;

    const std::string& StatusText() const { return _statusText; }
    bool WaitingForAuth() const { return _waitingForAuth; }
    bool Shown() const { return _overlay.Shown(); }

protected:
    void Start() override;
    void Update() override { _overlay.Update(); }
    void OnDisable() override { _overlay.Hide(); }

private:
    void OnGui();
    void OnButton(ILeaderboardService& service);

    bool _waitingForAuth = false;
    std::string _statusText = "Ready.";
    ToggledOverlay _overlay{ToggleKey, [this] { OnGui(); }};
};

}  // namespace mm::game
