/*
 * Compares the screen's aspect ratio with the target once at start and shrinks the camera's
 * viewport along one axis only, centred on it.
 */
#include "game/input/AspectRatioAdapter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace mm::game {

Rect AspectRatioAdapter::ViewportFor(int width, int height) {
    // Below 1 the screen is narrower than the target: 1024 × 768 gives 0.75, so the picture takes
    // 0.75 of the height with 0.125 free on either side.
    const float a = (static_cast<float>(width) / static_cast<float>(height)) / TargetAspect;
    if (a < 1.0f) {
        return {0.0f, (1.0f - a) * 0.5f, 1.0f, a};
    }
    const float w = 1.0f / a;
    return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
}

void AspectRatioAdapter::Start() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    auto* camera = GetComponent<Camera>();
    if (camera != nullptr && width > 0 && height > 0) {
        camera->SetViewportRect(ViewportFor(width, height));
    }
    Log::Info(std::to_string(width) + "  " + std::to_string(height));
}

}  // namespace mm::game
