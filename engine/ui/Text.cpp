/*
 * Builds the glyph mesh of a text on demand and draws it as textured rectangles. Setters store a
 * value and call Changed, which marks the mesh out of date and advances the size generation; the
 * work waits until the mesh or a preferred size is asked for. Both are made from the snapshot that
 * Settings takes. The rectangle, scale and colour can change without passing through a setter
 * here, so they are compared with the values last used.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas2D.h"
#include "engine/render/Font.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiFonts.h"

namespace mm {

namespace {

// Whole screen pixels, the same way for every corner so that glyphs keep their texel size.
float Snap(float value) {
    // Halves go up for negative values too: edges at -0.5 and 9.5 become 0 and 10, keeping the
    // width of 10, where std::round would give -1 and 10.
    return std::floor(value + 0.5f);
}

}  // namespace

Text::Text() : _font(UiFonts::Default()) {}

void Text::Changed() {
    SizeChanged();
    SetVerticesDirty();
}

void Text::SizeChanged() {
    // One step outdates both stored sizes, since each remembers the generation it was measured at.
    ++_sizeGeneration;
    LayoutInputs::Changed();
}

void Text::SetText(std::string text) {
    // Setting the same text again costs no rebuild; the other setters do not compare.
    if (_text != text) {
        _text = std::move(text);
        Changed();
    }
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    // Zero and negative sizes become 1.
    _fontSize = std::max(1, size);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    _style = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Changed();
}

void Text::SetSupportRichText(bool richText) {
    _richText = richText;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    _horizontal = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    _vertical = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    _bestFit = bestFit;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    _minSize = std::max(1, size);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    _maxSize = std::max(1, size);
    Changed();
}

TextGenerationSettings Text::Settings() const {
    TextGenerationSettings settings;
    const bool bold = _style == FontStyle::Bold || _style == FontStyle::BoldAndItalic;
    const bool italic = _style == FontStyle::Italic || _style == FontStyle::BoldAndItalic;
    // The text's own style is combined with what the tags ask for: in an italic text, BoldFace is
    // requested as bold and italic.
    settings.RegularFace = UiFonts::Styled(_font, bold, italic);
    settings.BoldFace = UiFonts::Styled(_font, true, italic);
    settings.ItalicFace = UiFonts::Styled(_font, bold, true);
    settings.BoldItalicFace = UiFonts::Styled(_font, true, true);
    settings.FontSize = _fontSize;
    settings.RichText = _richText;
    settings.LineSpacing = _lineSpacing;
    settings.Alignment = _alignment;
    settings.Wrap = _horizontal == HorizontalWrapMode::Wrap;
    settings.TruncateVertically = _vertical == VerticalWrapMode::Truncate;
    settings.BestFit = _bestFit;
    settings.MinSize = _minSize;
    settings.MaxSize = _maxSize;
    settings.ScaleFactor = PixelsPerUnit();
    settings.Bounds = GetRectTransform().GetRect();
    settings.Colour = GetColor();
    return settings;
}

// Only values that can change without a call to Changed are compared; a new setting needs either a
// setter that calls it or a test here.
bool Text::SettingsChanged(const TextGenerationSettings& settings) const {
    return settings.Bounds != _builtBounds || settings.ScaleFactor != _builtScale ||
           settings.Colour != _builtColour;
}

TextMesh Text::Generate(std::string_view text) const {
    return TextGenerator::Generate(text, Settings());
}

void Text::OnPopulateMesh(TextMesh& mesh) {
    mesh = Generate(_text);
}

const TextMesh& Text::Mesh() {
    const TextGenerationSettings settings = Settings();
    if (_dirty || SettingsChanged(settings)) {
        // Recorded before the build, so an override that calls Mesh gets the unfinished mesh
        // instead of recursing, and one that calls SetVerticesDirty causes another build next
        // time.
        _builtBounds = settings.Bounds;
        _builtScale = settings.ScaleFactor;
        _builtColour = settings.Colour;
        _dirty = false;
        OnPopulateMesh(_mesh);
    }
    return _mesh;
}

Vector2 Text::PreferredSizeOf(std::string_view text, bool wrap) const {
    // Wrapping needs both the caller's request and the Wrap mode; with Overflow the text is
    // measured unwrapped either way.
    return TextGenerator::PreferredSize(text, Settings(),
                                        wrap && _horizontal == HorizontalWrapMode::Wrap);
}

Vector2 Text::MeasureSize(bool wrap) {
    return PreferredSizeOf(_text, wrap);
}

// Layout asks for the sizes several times a frame; they are measured again only when the
// text, its settings, its rectangle or the canvas scale changed.
Vector2 Text::MeasuredSize(bool wrap) {
    // Width and height use separate slots, so asking for them in turn does not throw either result
    // away.
    Measured& measured = _measured[wrap ? 1 : 0];
    const float scale = PixelsPerUnit();
    const Rect bounds = GetRectTransform().GetRect();
    if (!measured.Valid || measured.Generation != _sizeGeneration || measured.Scale != scale ||
        measured.Bounds != bounds) {
        // The generation is stored before measuring, so if an override calls SizeChanged inside
        // MeasureSize, the entry is already stale and is measured again next time.
        measured = {true, _sizeGeneration, scale, bounds, {}};
        measured.Size = MeasureSize(wrap);
    }
    return measured.Size;
}

float Text::PreferredWidth() {
    // Measured unwrapped, so the wish for width is not limited by the width the text has now.
    return MeasuredSize(false).x;
}

float Text::PreferredHeight() {
    // Depends on the current rectangle when wrapping, so the width should be settled before the
    // height is read.
    return MeasuredSize(true).y;
}

void Text::Draw(Canvas2D& canvas, const Color& tint) {
    const TextMesh& mesh = Mesh();
    const Transform& transform = GetTransform();
    for (std::size_t glyph = 0; glyph < mesh.GlyphFaces.size(); ++glyph) {
        const std::uint8_t face = mesh.GlyphFaces[glyph];
        // A glyph without a face is skipped but still takes up four vertices, so the index must
        // keep counting it: glyph 3 starts at vertex 12 either way.
        if (face == TextMesh::NoFace) {
            continue;
        }
        const UiVertex& topLeft = mesh.Vertices[glyph * 4];
        const UiVertex& bottomRight = mesh.Vertices[glyph * 4 + 2];
        // Positions grow upwards, so the lower corner takes its y from the bottom right vertex and
        // the upper one from the top left.
        const Vector3 min = transform.TransformPoint(
            {topLeft.Position.x, bottomRight.Position.y, topLeft.Position.z});
        const Vector3 max = transform.TransformPoint(
            {bottomRight.Position.x, topLeft.Position.y, topLeft.Position.z});
        const Rect screen = Rect::MinMaxRect(Snap(min.x), Snap(min.y), Snap(max.x), Snap(max.y));
        const auto& atlas = mesh.Faces[face]->Atlas();
        // The mesh holds atlas positions in texels; dividing by the atlas size gives fractions, so
        // texel 64 of 256 becomes 0.25.
        const float w = static_cast<float>(atlas->Width());
        const float h = static_cast<float>(atlas->Height());
        const Rect uv = Rect::MinMaxRect(topLeft.Uv.x / w, bottomRight.Uv.y / h,
                                         bottomRight.Uv.x / w, topLeft.Uv.y / h);
        canvas.DrawTexture(screen, atlas, topLeft.Colour * tint, uv);
    }
}

}  // namespace mm
