#pragma once

#include <string_view>

#include "engine/core/Rect.h"
#include "engine/render/GuiLayoutOptions.h"
#include "engine/render/GuiStyle.h"

namespace mm {

// The immediate-mode GUI of debug overlays, callable only from an overlay callback of the
// GuiSystem (anything else throws std::logic_error naming the call). Controls in groups are
// laid out from the top-left corner of the screen down; groups nest and each Begin needs its
// End.
class Gui {
public:
    static void Label(std::string_view text, const GuiStyle& style = GuiStyle::Label(),
                      const GuiLayoutOptions& options = {});
    // True in the frame a finger that went down on the button goes up on it.
    static bool Button(std::string_view text, const GuiStyle& style = GuiStyle::Button(),
                       const GuiLayoutOptions& options = {});
    // At a fixed rect in GUI space: pixels from the top-left corner, y down.
    static void Label(const Rect& guiRect, std::string_view text,
                      const GuiStyle& style = GuiStyle::Label());
    static bool Button(const Rect& guiRect, std::string_view text,
                       const GuiStyle& style = GuiStyle::Button());

    static void BeginHorizontal(const GuiLayoutOptions& options = {});
    static void EndHorizontal();
    static void BeginVertical(const GuiLayoutOptions& options = {});
    static void EndVertical();
};

}  // namespace mm
