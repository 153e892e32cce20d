/*
 * Turns text into a mesh of glyph quads, a preferred size or a yes/no fit, by one shared path.
 * RichTextParser splits the string into elements, Layout breaks them into lines and then sets the
 * baselines, and Emit aligns those lines and writes the vertices. Layout works in screen pixels,
 * so bounds are multiplied by ScaleFactor on the way in, and positions and sizes are divided by it
 * on the way out. A Layout holds references to the elements and settings, which must outlive it.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichTextParser.h"

namespace mm {

namespace {

constexpr int TabSpaces = 4;

// The no-break spaces: French puts them before "?", "!" and ":", which must not start a line.
bool IsNoBreakSpace(char32_t c) {
    return c == 0xA0 || c == 0x2007 || c == 0x202F;
}

// Includes the no-break spaces, so they too draw nothing and never trigger a wrap; BreakLines
// leaves them out only as places to break.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x3000 || IsNoBreakSpace(c);
}

struct Placed {
    int Element = 0;
    std::uint8_t Face = TextMesh::NoFace;
    int PixelSize = 0;
    float X = 0;
    float Advance = 0;
};

struct Line {
    std::vector<Placed> Glyphs;
    float Ascent = 0;
    float Descent = 0;
    float Height = 0;
    float Baseline = 0;  // pixels down from the top of the text

    // Trailing white space is left out, so a space kept at the end of a wrapped line does not
    // shift centred or right-aligned text. A blank line measures 0.
    float Width(const std::vector<TextElement>& elements) const {
        for (auto it = Glyphs.rbegin(); it != Glyphs.rend(); ++it) {
            if (!IsSpace(elements[static_cast<std::size_t>(it->Element)].Code)) {
                return it->X + it->Advance;
            }
        }
        return 0;
    }
};

class Layout {
public:
    Layout(const std::vector<TextElement>& elements, const TextGenerationSettings& settings,
           int pixelSize, float maxWidth)
        : _elements(elements), _settings(settings), _pixelSize(pixelSize), _maxWidth(maxWidth) {
        BreakLines();
        PlaceBaselines();
    }

    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<std::shared_ptr<Font>>& Faces() const { return _faces; }
    // Runs from the top of the text to the descent under the last baseline. BreakLines makes a
    // line even for empty text, which is therefore one line tall.
    float Height() const {
        return _lines.empty() ? 0.0f : _lines.back().Baseline + _lines.back().Descent;
    }
    float Width() const {
        float widest = 0;
        for (const Line& line : _lines) {
            widest = std::max(widest, line.Width(_elements));
        }
        return widest;
    }
    // A size of the element's own replaces the base size, so best fit cannot shrink it: 20 at
    // scale 1.5 stays 30 pixels at every size tried. The floor of 1 keeps tiny sizes from rounding
    // to 0.
    int PixelSizeOf(const TextElement& element) const {
        return element.Size > 0
                   ? std::max(1,
                              static_cast<int>(std::lround(element.Size * _settings.ScaleFactor)))
                   : _pixelSize;
    }

private:
    // Returns an index into _faces, adding the face on first use so that none is listed twice. A
    // style applies if the element or the settings ask for it, and a missing styled face gives way
    // to the regular one.
    std::uint8_t FaceOf(const TextElement& element) {
        const bool bold = element.Bold || _settings.Bold;
        const bool italic = element.Italic || _settings.Italic;
        const std::shared_ptr<Font>& styled = bold && italic ? _settings.BoldItalicFace
                                              : bold         ? _settings.BoldFace
                                              : italic       ? _settings.ItalicFace
                                                             : _settings.RegularFace;
        const std::shared_ptr<Font>& face = styled ? styled : _settings.RegularFace;
        for (std::size_t i = 0; i < _faces.size(); ++i) {
            if (_faces[i] == face) {
                return static_cast<std::uint8_t>(i);
            }
        }
        _faces.push_back(face);
        return static_cast<std::uint8_t>(_faces.size() - 1);
    }

    Placed Place(int index, float pen, const Placed* previous) {
        const TextElement& element = _elements[static_cast<std::size_t>(index)];
        Placed placed{index, FaceOf(element), PixelSizeOf(element), pen, 0};
        if (element.Placeholder) {
            // The width is a multiple of the pixel size: 20 pixels at a PlaceholderWidth of 1.5
            // reserve 30. Having no face, it is not kerned with its neighbours.
            placed.Advance = std::round(placed.PixelSize * element.PlaceholderWidth);
            placed.Face = TextMesh::NoFace;
            return placed;
        }
        Font& font = *_faces[placed.Face];
        const bool tab = element.Code == U'\t';
        const GlyphInfo& glyph = font.Glyph(tab ? U' ' : element.Code, placed.PixelSize);
        placed.Advance = tab ? glyph.Advance * TabSpaces : glyph.Advance;
        // Kerning holds within one face at one size. The shift goes into X and not Advance; the
        // pen still follows, because BreakLines takes it from their sum.
        if (previous != nullptr && previous->Face == placed.Face &&
            previous->PixelSize == placed.PixelSize) {
            const auto& prior = font.Glyph(
                _elements[static_cast<std::size_t>(previous->Element)].Code, placed.PixelSize);
            placed.X += std::round(font.Kerning(prior, glyph, placed.PixelSize));
        }
        return placed;
    }

    // Fills each line until a visible glyph would pass the limit. With a limit of 50 and glyphs 10
    // wide, "abc def" puts d at 40, ending at 50, which fits; e would end at 60, so Wrap moves d
    // to 0 on a new line and e lands at 10.
    void BreakLines() {
        _lines.emplace_back();
        float pen = 0;
        int lastSpace = -1;  // index in the current line after which it may break
        for (int i = 0; i < static_cast<int>(_elements.size()); ++i) {
            const char32_t code = _elements[static_cast<std::size_t>(i)].Code;
            if (code == U'\r') {
                continue;
            }
            if (code == U'\n') {
                _lines.emplace_back();
                pen = 0;
                lastSpace = -1;
                continue;
            }
            Line* line = &_lines.back();
            const Placed* previous = line->Glyphs.empty() ? nullptr : &line->Glyphs.back();
            Placed placed = Place(i, pen, previous);
            const bool space = IsSpace(code);
            // White space may run past the limit. The Width test asks for a visible glyph already
            // on the line, so a first glyph wider than the limit stays put instead of leaving an
            // empty line above it.
            if (!space && placed.X + placed.Advance > _maxWidth && line->Width(_elements) > 0) {
                line = &Wrap(lastSpace);
                const float start = line->Glyphs.empty()
                                        ? 0.0f
                                        : line->Glyphs.back().X + line->Glyphs.back().Advance;
                // Placed again because its neighbour may have changed: at the start of a line it
                // loses the kerning it had before.
                placed = Place(i, start, line->Glyphs.empty() ? nullptr : &line->Glyphs.back());
                lastSpace = -1;
            }
            line->Glyphs.push_back(placed);
            pen = placed.X + placed.Advance;
            if (space && !IsNoBreakSpace(code)) {
                lastSpace = static_cast<int>(line->Glyphs.size()) - 1;
            }
        }
    }

    // Starts a new line with the glyphs after the last break opportunity (none: empty).
    Line& Wrap(int lastSpace) {
        // Built apart and pushed last, because the push may reallocate _lines and leave `current`
        // dangling.
        Line next;
        Line& current = _lines.back();
        if (lastSpace >= 0) {
            const auto from = current.Glyphs.begin() + lastSpace + 1;
            const float shift = from != current.Glyphs.end() ? from->X : 0.0f;
            for (auto it = from; it != current.Glyphs.end(); ++it) {
                Placed moved = *it;
                moved.X -= shift;
                next.Glyphs.push_back(moved);
            }
            current.Glyphs.erase(from, current.Glyphs.end());
        }
        _lines.push_back(std::move(next));
        return _lines.back();
    }

    // The regular face at the base size sets the least height of a line, so blank lines take up
    // room too. With an ascent of 15, a line height of 20 and a spacing of 1, baselines fall at
    // 15, 35 and 55.
    void PlaceBaselines() {
        const FontMetrics base = _settings.RegularFace->Metrics(_pixelSize);
        float previousBaseline = 0;
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            Line& line = _lines[i];
            line.Ascent = std::round(base.Ascent);
            line.Descent = std::round(base.Descent);
            line.Height = base.LineHeight;
            for (const Placed& placed : line.Glyphs) {
                const TextElement& element = _elements[static_cast<std::size_t>(placed.Element)];
                if (placed.Face == TextMesh::NoFace) {
                    line.Ascent = std::max(line.Ascent, static_cast<float>(placed.PixelSize));
                    continue;
                }
                // Without a size of its own, a bold or italic word does not alter the height of
                // its line.
                if (element.Size <= 0) {
                    continue;
                }
                const FontMetrics metrics = _faces[placed.Face]->Metrics(placed.PixelSize);
                line.Ascent = std::max(line.Ascent, std::round(metrics.Ascent));
                line.Descent = std::max(line.Descent, std::round(metrics.Descent));
                line.Height = std::max(line.Height, metrics.LineHeight);
            }
            line.Baseline =
                i == 0 ? line.Ascent
                       : previousBaseline + std::round(line.Height * _settings.LineSpacing);
            previousBaseline = line.Baseline;
        }
    }

    const std::vector<TextElement>& _elements;
    const TextGenerationSettings& _settings;
    int _pixelSize;
    float _maxWidth;
    std::vector<Line> _lines;
    std::vector<std::shared_ptr<Font>> _faces;
};

float MaxWidth(const TextGenerationSettings& settings, bool wrap) {
    return wrap ? settings.Bounds.width * settings.ScaleFactor
                : std::numeric_limits<float>::infinity();
}

int BasePixelSize(const TextGenerationSettings& settings, int size) {
    return std::clamp(
        static_cast<int>(std::lround(static_cast<float>(size) * settings.ScaleFactor)),
        Font::MinPixelSize, Font::MaxPixelSize);
}

// The half pixel of slack allows for a layout rounded to whole pixels: a width of 101 still fits
// bounds of 100.6.
bool LayoutFits(const Layout& layout, const TextGenerationSettings& settings) {
    const float width = settings.Bounds.width * settings.ScaleFactor;
    const float height = settings.Bounds.height * settings.ScaleFactor;
    return layout.Width() <= width + 0.5f && layout.Height() <= height + 0.5f;
}

// A binary search over pixel sizes with a full layout for each try; it relies on smaller sizes
// fitting whenever a larger one does. For 10 to 40 it tries 25, then 33 if that fits or 17 if not.
// `best` starts at the minimum, which stands when nothing fits, and swapped limits are put in
// order first.
int ChooseBestFit(const std::vector<TextElement>& elements, const TextGenerationSettings& s) {
    int low = BasePixelSize(s, std::min(s.MinSize, s.MaxSize));
    int high = BasePixelSize(s, std::max(s.MinSize, s.MaxSize));
    int best = low;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (LayoutFits(Layout(elements, s, middle, MaxWidth(s, s.Wrap)), s)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// `free` is negative when the text overflows: at -5 a centred line starts at -3 and a
// right-aligned one at -5, so the excess sticks out on the left.
float Align(float free, int column) {
    return column == 0 ? 0.0f : column == 1 ? std::floor(free / 2.0f) : free;
}

void Emit(const Layout& layout, const std::vector<TextElement>& elements,
          const TextGenerationSettings& settings, TextMesh& mesh) {
    const float scale = settings.ScaleFactor;
    const float width = std::round(settings.Bounds.width * scale);
    const float height = std::round(settings.Bounds.height * scale);
    const int anchor = static_cast<int>(settings.Alignment);
    // Alignment values run through three columns per row, so 5 is column 2, row 1: right and
    // middle. Reordering the enumeration would break this.
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float top = Align(height - layout.Height(), row);
    const Vector2 origin{settings.Bounds.xMin(), settings.Bounds.yMax()};
    // Layout counts pixels down from the top-left corner, while the mesh has y upwards in
    // interface units: at scale 2, 10 pixels down is 5 units below yMax.
    const auto toLocal = [&](float x, float yDown) {
        return Vector3(origin.x + x / scale, origin.y - yDown / scale, 0.0f);
    };
    for (const Line& line : layout.Lines()) {
        // Stops at the first line whose descent passes the bottom edge by over half a pixel. The
        // first line, recognised by its address, is drawn even then.
        if (settings.TruncateVertically && top + line.Baseline + line.Descent > height + 0.5f &&
            &line != &layout.Lines().front()) {
            break;
        }
        ++mesh.Lines;
        const float left = Align(width - line.Width(elements), column);
        const float baseline = top + line.Baseline;
        for (const Placed& placed : line.Glyphs) {
            const TextElement& element = elements[static_cast<std::size_t>(placed.Element)];
            if (IsSpace(element.Code)) {
                continue;
            }
            Rect ink;  // pixels, x right and y down from the text's top-left
            Rect uv;
            if (placed.Face == TextMesh::NoFace) {
                ink = {left + placed.X, baseline - placed.PixelSize, placed.Advance,
                       static_cast<float>(placed.PixelSize)};
            } else {
                const GlyphInfo& glyph =
                    layout.Faces()[placed.Face]->Glyph(element.Code, placed.PixelSize);
                // Bearing.y reaches up from the baseline to the top of the ink, hence the
                // subtraction. The atlas rectangle is in pixels, so its size is also the size
                // drawn.
                ink = {left + placed.X + glyph.Bearing.x, baseline - glyph.Bearing.y,
                       glyph.AtlasRect.width, glyph.AtlasRect.height};
                uv = glyph.AtlasRect;
            }
            Color colour = element.HasColour ? element.Colour : settings.Colour;
            // The alpha of the whole text still applies, so fading it fades coloured words too:
            // 0.5 on 0.5 gives 0.25.
            if (element.HasColour) {
                colour.a *= settings.Colour.a;
            }
            mesh.Vertices.push_back(
                {toLocal(ink.xMin(), ink.yMin()), colour, {uv.xMin(), uv.yMax()}});
            mesh.Vertices.push_back(
                {toLocal(ink.xMax(), ink.yMin()), colour, {uv.xMax(), uv.yMax()}});
            mesh.Vertices.push_back(
                {toLocal(ink.xMax(), ink.yMax()), colour, {uv.xMax(), uv.yMin()}});
            mesh.Vertices.push_back(
                {toLocal(ink.xMin(), ink.yMax()), colour, {uv.xMin(), uv.yMin()}});
            mesh.GlyphFaces.push_back(placed.Face);
        }
    }
    mesh.Faces = layout.Faces();
}

}  // namespace

TextMesh TextGenerator::Generate(std::string_view text, const TextGenerationSettings& settings) {
    TextMesh mesh;
    // The negated test also refuses a NaN scale, which `ScaleFactor <= 0` would let through.
    if (settings.RegularFace == nullptr || !(settings.ScaleFactor > 0)) {
        return mesh;
    }
    const std::vector<TextElement> elements = RichTextParser::Parse(text, settings.RichText);
    const int pixelSize = settings.BestFit ? ChooseBestFit(elements, settings)
                                           : BasePixelSize(settings, settings.FontSize);
    mesh.FontSizeUsedForBestFit = pixelSize;
    Emit(Layout(elements, settings, pixelSize, MaxWidth(settings, settings.Wrap)), elements,
         settings, mesh);
    return mesh;
}

Vector2 TextGenerator::PreferredSize(std::string_view text, const TextGenerationSettings& settings,
                                     bool wrap) {
    if (settings.RegularFace == nullptr || !(settings.ScaleFactor > 0)) {
        return {};
    }
    const std::vector<TextElement> elements = RichTextParser::Parse(text, settings.RichText);
    const Layout layout(elements, settings, BasePixelSize(settings, settings.FontSize),
                        MaxWidth(settings, wrap));
    return Vector2(layout.Width(), layout.Height()) / settings.ScaleFactor;
}

// The size is used as given, without the scaling and clamping of BasePixelSize. The parsed
// elements are a temporary that lives until the return expression ends, long enough for the Layout
// that refers to them.
bool TextGenerator::Fits(std::string_view text, const TextGenerationSettings& settings,
                         int pixelSize) {
    if (settings.RegularFace == nullptr) {
        return false;
    }
    return LayoutFits(Layout(RichTextParser::Parse(text, settings.RichText), settings, pixelSize,
                             MaxWidth(settings, settings.Wrap)),
                      settings);
}

}  // namespace mm
