#pragma once

#include <string>

#include "engine/render/GuiOverlayHandle.h"
#include "engine/scene/Component.h"

namespace mm::game {

// The Demo scene's debug overlay: screen size, smoothed frame time and frames per second, and
// the draw calls of the 3D scene, in the upper-left corner.
class DemoOverlay final : public Component {
public:
    // How much of each new frame time goes into the smoothed one.
    static constexpr float Smoothing = 0.1f;

    // "540x960  16.7 ms (60 fps)".
    static std::string FrameText(int width, int height, float deltaSeconds);

    float DeltaTime() const { return _deltaTime; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnGui() const;

    float _deltaTime = 0.0f;
    GuiOverlayHandle _overlay;
};

}  // namespace mm::game
