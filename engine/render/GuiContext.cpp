/*
 * Runs the overlays twice a frame over one GuiLayout: the first pass records entries, Resolve
 * places them, and the second walks them with _cursor, drawing and testing touches. Buttons get a
 * separate number, _nextControl, which ties a press to its button across frames. Fixed-rect
 * controls bypass the layout but share that numbering. Layout rects are in screen space with y up,
 * while callers' fixed rects have y down and go through ToScreen.
 */
#include "engine/render/GuiContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Font.h"
#include "engine/render/GuiOverlayList.h"
#include "engine/render/TextLayout.h"

namespace mm {

namespace {

// How much a held button's plate lightens.
constexpr float PressedLighten = 0.25f;

bool IsLeft(TextAnchor anchor) {
    return anchor == TextAnchor::UpperLeft || anchor == TextAnchor::MiddleLeft ||
           anchor == TextAnchor::LowerLeft;
}

bool IsRight(TextAnchor anchor) {
    return anchor == TextAnchor::UpperRight || anchor == TextAnchor::MiddleRight ||
           anchor == TextAnchor::LowerRight;
}

// This and IsLower compare enumerators, so they depend on the order in which TextAnchor declares
// them.
bool IsUpper(TextAnchor anchor) {
    return anchor <= TextAnchor::UpperRight;
}

bool IsLower(TextAnchor anchor) {
    return anchor >= TextAnchor::LowerLeft;
}

// The top-left corner of a text box of `size` placed in `rect` by the anchor.
Vector2 AnchoredTopLeft(const Rect& rect, Vector2 size, TextAnchor anchor, float padding) {
    // Centred unless the anchor names a side; padding counts only on a named side.
    float left = rect.x + (rect.width - size.x) / 2;
    if (IsLeft(anchor)) {
        left = rect.x + padding;
    } else if (IsRight(anchor)) {
        left = rect.xMax() - padding - size.x;
    }
    float top = rect.yMax() - (rect.height - size.y) / 2;
    if (IsUpper(anchor)) {
        top = rect.yMax() - padding;
    } else if (IsLower(anchor)) {
        top = rect.y + padding + size.y;
    }
    // Whole pixels: a text 41 wide centred in a rect at x 10, width 100, gives 39.5 and starts at
    // 40.
    return {std::round(left), std::round(top)};
}

Color Lightened(const Color& colour) {
    return {std::min(1.0f, colour.r + PressedLighten), std::min(1.0f, colour.g + PressedLighten),
            std::min(1.0f, colour.b + PressedLighten), colour.a};
}

}  // namespace

GuiContext::GuiContext(Canvas2D& canvas, std::shared_ptr<Font> regular, std::shared_ptr<Font> bold)
    : _canvas(canvas), _regular(std::move(regular)), _bold(std::move(bold)) {}

void GuiContext::RunFrame(GuiOverlayList& overlays, int width, int height,
                          std::span<const Touch> touches) {
    _height = height;
    _touches = touches;
    _layout.Clear();
    _pass = Pass::Layout;
    overlays.RunAll();
    // Checked before Resolve, which still places everything; later overlays' entries will have
    // landed inside the unclosed group.
    if (!_layout.AllGroupsEnded()) {
        Log::Error("Gui: a group was begun and not ended in an overlay");
    }
    _layout.Resolve({0, 0, static_cast<float>(width), static_cast<float>(height)});
    _pass = Pass::Draw;
    _cursor = 1;  // entry 0 is the group around everything
    // Restarted each frame so that a button asked for in the same order gets the same number as in
    // the frame before.
    _nextControl = 0;
    _strayLogged = false;
    overlays.RunAll();
    _pass = Pass::None;
    // Must follow the draw pass, because Clicked needs the pressed finger and control to recognise
    // the release.
    ReleaseEndedPress();
    // The span does not own the touches, so it is dropped before the caller's storage can go away.
    _touches = {};
}

// Bold falls back to the regular font when there is no bold one; the result can be null, which
// CalcSize and DrawLabel handle.
Font* GuiContext::FontFor(const GuiStyle& style) const {
    if (style.Weight == FontWeight::Bold && _bold != nullptr) {
        return _bold.get();
    }
    return _regular.get();
}

Vector2 GuiContext::CalcSize(std::string_view text, const GuiStyle& style) const {
    Font* font = FontFor(style);
    // Empty text is measured as a space rather than as nothing. Without a font the box has no
    // width and the font size as its height.
    const Vector2 textSize =
        font != nullptr ? TextLayout::Measure(*font, text.empty() ? " " : text, style.FontSize)
                        : Vector2(0, static_cast<float>(style.FontSize));
    return textSize + Vector2(2 * style.Padding, 2 * style.Padding);
}

Rect GuiContext::ToScreen(const Rect& guiRect) const {
    // The rect's lower edge becomes its y: on a screen 600 high, y 10 and height 20 give 570,
    // leaving the top edge 10 below the screen's.
    return {guiRect.x, static_cast<float>(_height) - guiRect.yMax(), guiRect.width, guiRect.height};
}

std::optional<Rect> GuiContext::Next(GuiLayout::Kind kind, Vector2 natural,
                                     const GuiLayoutOptions& options) {
    if (_pass == Pass::Layout) {
        if (kind == GuiLayout::Kind::Control) {
            _layout.AddControl(natural, options);
        } else {
            _layout.BeginGroup(kind, options);
        }
        return std::nullopt;
    }
    // The cursor moves on even when the entry does not match, and the kind check catches a group
    // met where a control was recorded. _strayLogged keeps this to one message a frame.
    const int index = _cursor++;
    if (index >= _layout.Count() || _layout.KindOf(index) != kind) {
        if (!_strayLogged) {
            _strayLogged = true;
            Log::Error(
                "Gui: an overlay asked for other controls in its draw pass than in its "
                "layout pass; ask for the same ones in both passes of a frame");
        }
        return std::nullopt;
    }
    return _layout.RectOf(index);
}

void GuiContext::BeginGroup(GuiLayout::Kind kind, const GuiLayoutOptions& options) {
    // In the draw pass this only steps the cursor past the group's entry; its children already
    // have their own rects.
    Next(kind, {}, options);
}

void GuiContext::EndGroup() {
    // Ends record no entry, so the draw pass has nothing to step over.
    if (_pass == Pass::Layout) {
        _layout.EndGroup();
    }
}

void GuiContext::Label(std::string_view text, const GuiStyle& style,
                       const GuiLayoutOptions& options) {
    if (auto rect = Next(GuiLayout::Kind::Control, CalcSize(text, style), options)) {
        DrawLabel(*rect, text, style);
    }
}

bool GuiContext::Button(std::string_view text, const GuiStyle& style,
                        const GuiLayoutOptions& options) {
    const auto rect = Next(GuiLayout::Kind::Control, CalcSize(text, style), options);
    return rect && DrawButton(*rect, text, style);
}

void GuiContext::Label(const Rect& guiRect, std::string_view text, const GuiStyle& style) {
    if (_pass == Pass::Draw) {
        DrawLabel(ToScreen(guiRect), text, style);
    }
}

bool GuiContext::Button(const Rect& guiRect, std::string_view text, const GuiStyle& style) {
    // The pass test comes first so that the layout pass neither takes a button number nor reads
    // touches.
    return _pass == Pass::Draw && DrawButton(ToScreen(guiRect), text, style);
}

void GuiContext::DrawLabel(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Font* font = FontFor(style);
    if (font == nullptr || text.empty()) {
        return;
    }
    const Vector2 size = TextLayout::Measure(*font, text, style.FontSize);
    _canvas.DrawText(*font, text, style.FontSize,
                     AnchoredTopLeft(rect, size, style.Alignment, style.Padding), style.TextColor);
}

bool GuiContext::DrawButton(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const int control = _nextControl++;
    // Clicked runs before the held test, so the plate lightens in the very frame the finger goes
    // down. It stays light in the frame of the release too, as the press is cleared only after the
    // pass.
    const bool clicked = Clicked(control, rect);
    const bool held = _pressedControl == control;
    _canvas.DrawRect(rect, held ? Lightened(style.Background) : style.Background);
    DrawLabel(rect, text, style);
    return clicked;
}

// Goes through the touches in order, so a Began and a later Ended of one finger in the same frame
// still make a click. One press is remembered at a time: a newer Began on a button replaces it.
// Lifting the finger outside the rect answers false.
bool GuiContext::Clicked(int control, const Rect& rect) {
    for (const Touch& touch : _touches) {
        if (touch.Phase == TouchPhase::Began && rect.Contains(touch.Position)) {
            _pressedControl = control;
            _pressedFinger = touch.FingerId;
        } else if (touch.Phase == TouchPhase::Ended && touch.FingerId == _pressedFinger &&
                   _pressedControl == control) {
            return rect.Contains(touch.Position);
        }
    }
    return false;
}

void GuiContext::ReleaseEndedPress() {
    // A finger missing from this frame's touches counts as released, so a press cannot stay stuck
    // if its end was not seen.
    const bool held = std::any_of(_touches.begin(), _touches.end(), [this](const Touch& touch) {
        return touch.FingerId == _pressedFinger && touch.Phase != TouchPhase::Ended &&
               touch.Phase != TouchPhase::Canceled;
    });
    if (!held) {
        _pressedControl = -1;
        _pressedFinger = -1;
    }
}

}  // namespace mm
