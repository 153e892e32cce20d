#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/FontMetrics.h"
#include "engine/render/FontWeight.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphInfo.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace mm {

// A TrueType face rendered on demand, at any number of pixel sizes, into one glyph atlas.
// Glyphs are hinted for their size and stay in the atlas for the life of the font.
class Font {
public:
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // A missing or unreadable file is logged and answered with null.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    // The interface font (DejaVu Sans, or its replacement; see FontLocator); null when none is
    // found (logged).
    [[nodiscard]] static std::shared_ptr<Font> LoadDefault(FontWeight weight = FontWeight::Regular);

    const std::string& FamilyName() const { return _familyName; }
    bool HasKerning() const;

    // Sizes are clamped to [MinPixelSize, MaxPixelSize]. A code point the font lacks gives its
    // missing-glyph box.
    const GlyphInfo& Glyph(char32_t codePoint, int pixelSize);
    // The pen adjustment between two glyphs of this size; 0 without kerning data.
    float Kerning(const GlyphInfo& left, const GlyphInfo& right, int pixelSize);
    FontMetrics Metrics(int pixelSize);

    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas.Texture(); }

private:
    Font(FT_LibraryRec_* library, FT_FaceRec_* face);

    void UseSize(int pixelSize);
    GlyphInfo Render(char32_t codePoint);

    FT_LibraryRec_* _library;
    FT_FaceRec_* _face;
    std::string _familyName;
    int _currentSize = 0;
    GlyphAtlas _atlas;
    std::unordered_map<std::uint64_t, GlyphInfo> _glyphs;
    bool _atlasFullLogged = false;
};

}  // namespace mm
