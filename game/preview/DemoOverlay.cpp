/*
 * Update keeps a smoothed frame time, and a callback registered while the component is enabled
 * draws it with the screen size and draw calls.
 */
#include "game/preview/DemoOverlay.h"

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/Gui.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/RenderSystem.h"

namespace mm::game {

std::string DemoOverlay::FrameText(int width, int height, float deltaSeconds) {
    // A zero frame time reads as 0 fps instead of dividing by zero; 0.02 s gives "20.0 ms (50
    // fps)".
    const float fps = deltaSeconds > 0 ? 1.0f / deltaSeconds : 0.0f;
    return fmt::format("{}x{}  {:.1f} ms ({:.0f} fps)", width, height, deltaSeconds * 1000.0f, fps);
}

void DemoOverlay::OnEnable() {
    if (GuiSystem* gui = Engine::FindSystem<GuiSystem>()) {
        _overlay = gui->AddOverlay([this] { OnGui(); });
    }
}

void DemoOverlay::Update() {
    // Unscaled time keeps the reading independent of slow motion. With 10 ms smoothed, a 20 ms
    // frame moves it to 11 ms.
    const float delta = Time::UnscaledDeltaTime();
    // The first frame sets the value at once instead of climbing from zero.
    _deltaTime = _deltaTime == 0.0f ? delta : _deltaTime + (delta - _deltaTime) * Smoothing;
}

void DemoOverlay::OnDisable() {
    // The callback captures this component, so its registration is given up here.
    _overlay.Reset();
}

void DemoOverlay::OnGui() const {
    GuiStyle style = GuiStyle::Label();
    // Two percent of the height in whole numbers: 960 gives 19.
    style.FontSize = Screen::Height() * 2 / 100;
    style.Alignment = TextAnchor::UpperLeft;
    Gui::Label(FrameText(Screen::Width(), Screen::Height(), _deltaTime), style);
    if (const RenderSystem* render = Engine::FindSystem<RenderSystem>()) {
        Gui::Label(fmt::format("{} draw calls", render->Statistics().DrawCalls), style);
    }
}

}  // namespace mm::game
