#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerationSettings.h"
#include "engine/ui/TextMesh.h"

namespace mm {

class Font;

// Text in its rectangle (see TextGenerator for the layout rules). It is built at the pixel
// size it is shown at, so it stays crisp at any canvas scale; the built mesh is kept until
// something it depends on changes.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return _fontSize; }
    // At least 1.
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _style; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode HorizontalOverflow() const { return _horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return _vertical; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool bestFit);
    int ResizeTextMinSize() const { return _minSize; }
    int ResizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);

    // The built text, rebuilt first when it is out of date.
    const TextMesh& Mesh();
    // In screen pixels: the size best fit chose, or the font size at the canvas scale.
    int FontSizeUsedForBestFit() { return Mesh().FontSizeUsedForBestFit; }

    void Draw(Canvas2D& canvas, const Color& tint) override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    void SetVerticesDirty() override { _dirty = true; }

protected:
    // Builds the mesh; an override may build from a rewritten text and edit the vertices.
    virtual void OnPopulateMesh(TextMesh& mesh);
    TextMesh Generate(std::string_view text) const;
    // The laid-out size of `text` with these settings, wrapped at the rectangle when `wrap`.
    Vector2 PreferredSizeOf(std::string_view text, bool wrap) const;
    // The preferred size, wrapped at the rectangle when `wrap`; an override may measure a
    // rewritten text, and calls SizeChanged whenever what it measures changes beyond the
    // text's own settings.
    virtual Vector2 MeasureSize(bool wrap);
    void SizeChanged();

private:
    struct Measured {
        bool Valid = false;
        std::uint64_t Generation = 0;
        float Scale = 0;
        Rect Bounds;
        Vector2 Size;
    };

    // A setting changed: the size and the mesh are out of date.
    void Changed();
    Vector2 MeasuredSize(bool wrap);
    TextGenerationSettings Settings() const;
    bool SettingsChanged(const TextGenerationSettings& settings) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    FontStyle _style = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    float _lineSpacing = 1.0f;
    HorizontalWrapMode _horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vertical = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;

    bool _dirty = true;
    TextMesh _mesh;
    // What the mesh was built for.
    Rect _builtBounds;
    float _builtScale = 0;
    Color _builtColour;
    // Moves with every change of what the text measures; the last sizes, unwrapped and wrapped.
    std::uint64_t _sizeGeneration = 0;
    Measured _measured[2];
};

}  // namespace mm
