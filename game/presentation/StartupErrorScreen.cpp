/*
 * Draws the start-up error message through a GUI overlay that is held from enabling to disabling,
 * since its callback uses this component; without a GUI system nothing is drawn.
 */
#include "game/presentation/StartupErrorScreen.h"

#include <string_view>

#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/Gui.h"
#include "engine/render/GuiSystem.h"

namespace mm::game {

void StartupErrorScreen::OnEnable() {
    if (GuiSystem* gui = Engine::FindSystem<GuiSystem>()) {
        _overlay = gui->AddOverlay([this] { onGui(); });
    }
}

void StartupErrorScreen::OnDisable() {
    _overlay.Reset();
}

void StartupErrorScreen::onGui() const {
    GuiStyle style = GuiStyle::Label();
    style.FontSize = Screen::Height() * 3 / 100;
    style.Padding = static_cast<float>(style.FontSize) / 2;
    constexpr std::string_view Separator = ": ";
    std::string_view rest = _message;
    // "a.json: bad value" gives the lines "a.json" and "bad value"; an empty message gives none.
    for (std::size_t end = rest.find(Separator); !rest.empty(); end = rest.find(Separator)) {
        Gui::Label(rest.substr(0, end), style);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
}

}  // namespace mm::game
