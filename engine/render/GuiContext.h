#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Rect.h"
#include "engine/input/Touch.h"
#include "engine/render/GuiLayout.h"
#include "engine/render/GuiLayoutOptions.h"
#include "engine/render/GuiStyle.h"

namespace mm {

class Canvas2D;
class Font;
class GuiOverlayList;

// The immediate-mode GUI of one frame. Every overlay runs twice: a layout pass records what it
// asks for, then a draw pass places, draws and answers clicks. Controls are known by their
// order in the pass, so an overlay must ask for the same controls in both passes of a frame.
class GuiContext {
public:
    GuiContext(Canvas2D& canvas, std::shared_ptr<Font> regular, std::shared_ptr<Font> bold);

    // Both passes over the overlays on a screen of this size, drawing into the canvas.
    void RunFrame(GuiOverlayList& overlays, int width, int height, std::span<const Touch> touches);
    bool InPass() const { return _pass != Pass::None; }
    bool IsLayoutPass() const { return _pass == Pass::Layout; }

    void BeginGroup(GuiLayout::Kind kind, const GuiLayoutOptions& options);
    void EndGroup();
    void Label(std::string_view text, const GuiStyle& style, const GuiLayoutOptions& options);
    bool Button(std::string_view text, const GuiStyle& style, const GuiLayoutOptions& options);
    // At a fixed rect in GUI space: pixels from the top-left corner, y down.
    void Label(const Rect& guiRect, std::string_view text, const GuiStyle& style);
    bool Button(const Rect& guiRect, std::string_view text, const GuiStyle& style);

    // The size a control needs for the text: the text's box and the padding around it.
    Vector2 CalcSize(std::string_view text, const GuiStyle& style) const;
    Rect ToScreen(const Rect& guiRect) const;

private:
    enum class Pass { None, Layout, Draw };

    // The placed rect of the next entry in the draw pass; nothing in the layout pass or when
    // the draw pass strays from the layout pass.
    std::optional<Rect> Next(GuiLayout::Kind kind, Vector2 natural,
                             const GuiLayoutOptions& options);
    void DrawLabel(const Rect& rect, std::string_view text, const GuiStyle& style);
    bool DrawButton(const Rect& rect, std::string_view text, const GuiStyle& style);
    // A click: the finger that went down inside this control goes up inside it.
    bool Clicked(int control, const Rect& rect);
    void ReleaseEndedPress();
    Font* FontFor(const GuiStyle& style) const;

    Canvas2D& _canvas;
    std::shared_ptr<Font> _regular;
    std::shared_ptr<Font> _bold;
    Pass _pass = Pass::None;
    GuiLayout _layout;
    int _height = 0;
    int _cursor = 0;
    int _nextControl = 0;
    bool _strayLogged = false;
    std::span<const Touch> _touches;
    int _pressedControl = -1;
    int _pressedFinger = -1;
};

}  // namespace mm
