#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "game/effects/ToggledOverlay.h"

namespace mm::game {

// A development overlay, shown and hidden with F3: the screen size, the smoothed frame time and
// the frames per second in the upper-left corner, and a button for each render quality level
// beside them, which switches to that level (and keeps it for the next start).
class FpsDisplay final : public Component {
public:
    static constexpr Key ToggleKey = Key::F3;
    // How much of each new frame time goes into the smoothed one.
    static constexpr float Smoothing = 0.1f;
    static constexpr float QualityButtonsWidth = 200.0f;

    Color LabelColor = Color::white();

    // Seconds, smoothed.
    float DeltaTime() const { return _deltaTime; }
    float Fps() const { return _fps; }
    bool Shown() const { return _overlay.Shown(); }

    // Two hundredths of the screen's height, in whole pixels (cut, not rounded).
    static int FontSize(int screenHeight) { return screenHeight * 2 / 100; }
    // "540x960\t16.7 ms (60 fps)".
    static std::string LabelText(int width, int height, float deltaTime, float fps);

protected:
    void Update() override;
    void OnDisable() override { _overlay.Hide(); }

private:
    void OnGui();

    float _deltaTime = 0.0f;
    float _fps = 0.0f;
    ToggledOverlay _overlay{ToggleKey, [this] { OnGui(); }};
};

}  // namespace mm::game
