/*
 * Smooths the frame time on every update, even while the overlay is hidden, and gives the overlay
 * OnGui as its drawing function. The frame rate is worked out only while drawing, so Fps keeps the
 * last drawn value.
 */
#include "game/effects/FpsDisplay.h"

#include <fmt/format.h>

#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Gui.h"
#include "engine/render/QualitySettings.h"
#include "game/effects/QualityPreference.h"

namespace mm::game {

namespace {

// Without platform services there is no settings store to write to, so the level is set for this
// run only.
void SelectQuality(int level) {
    if (PlatformServices::IsInstalled()) {
        QualityPreference::Choose(PlatformServices::Instance().StoredSettings(), level);
    } else {
        QualitySettings::SetQualityLevel(level);
    }
}

}  // namespace

std::string FpsDisplay::LabelText(int width, int height, float deltaTime, float fps) {
    return fmt::format("{}x{}\t{:.1f} ms ({:.0f} fps)", width, height, deltaTime * 1000.0f, fps);
}

void FpsDisplay::Update() {
    // Closes a tenth of the gap: 0.020 s followed by a 0.030 s frame gives 0.021 s. The value
    // starts at 0, so the first frames read too fast.
    _deltaTime += (Time::UnscaledDeltaTime() - _deltaTime) * Smoothing;
    _overlay.Update();
}

void FpsDisplay::OnGui() {
    GuiStyle label = GuiStyle::Label();
    label.Alignment = TextAnchor::UpperLeft;
    label.FontSize = FontSize(Screen::Height());
    label.TextColor = LabelColor;
    // Avoids dividing by zero before any frame time has been counted.
    _fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;

    Gui::BeginHorizontal();
    Gui::BeginVertical(GuiLayoutOptions::ExpandingWidth());
    Gui::Label(LabelText(Screen::Width(), Screen::Height(), _deltaTime, _fps), label);
    Gui::EndVertical();
    Gui::BeginVertical(GuiLayoutOptions::FixedWidth(QualityButtonsWidth));
    const auto levels = QualitySettings::Levels();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        GuiStyle button = GuiStyle::Button();
        if (i == QualitySettings::GetQualityLevel()) {
            button.Weight = FontWeight::Bold;
            button.Background = Color(0.1f, 0.45f, 0.2f, 0.9f);
        }
        if (Gui::Button(levels[i].Name, button)) {
            SelectQuality(i);
        }
    }
    Gui::EndVertical();
    Gui::EndHorizontal();
}

}  // namespace mm::game
