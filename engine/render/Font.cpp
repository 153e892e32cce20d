/*
 * Loads a font through FreeType and renders its glyphs when they are first asked for. Each Font
 * owns its own library and face, which Load creates and the destructor releases. Glyph looks in a
 * cache keyed by size and code point, and on a miss Render copies the bitmap into the atlas. The
 * face holds one current size shared by rendering, kerning and metrics, so UseSize has to run
 * before each of these.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"

namespace mm {

namespace {

float FromFixed(FT_Pos value) {
    // These FreeType values count 64ths of a pixel: 96 is 1.5 pixels.
    return static_cast<float>(value) / 64.0f;
}

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, Font::MinPixelSize, Font::MaxPixelSize);
}

}  // namespace

Font::Font(FT_LibraryRec_* library, FT_FaceRec_* face) : _library(library), _face(face) {
    _familyName = face->family_name != nullptr ? face->family_name : "";
    if (face->style_name != nullptr && std::string(face->style_name) != "Book" &&
        std::string(face->style_name) != "Regular") {
        _familyName += std::string(" ") + face->style_name;
    }
}

Font::~Font() {
    // The face goes first: closing the library also destroys the faces still belonging to it, and
    // releasing the face afterwards would touch freed memory.
    FT_Done_Face(_face);
    FT_Done_FreeType(_library);
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("Font::Load: FreeType did not start", file.string());
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        // Two failures meet here: a file that did not open leaves no face, while one that opened
        // but is not scalable leaves a face that must be released before the library.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
        Log::Error("Font::Load: missing or not a scalable font file", file.string());
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Font>(new Font(library, face));
}

std::shared_ptr<Font> Font::LoadDefault(FontWeight weight) {
    const std::filesystem::path file = FontLocator::Find(weight);
    return file.empty() ? nullptr : Load(file);
}

bool Font::HasKerning() const {
    return FT_HAS_KERNING(_face);
}

void Font::UseSize(int pixelSize) {
    if (pixelSize != _currentSize) {
        FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize));
        _currentSize = pixelSize;
    }
}

const GlyphInfo& Font::Glyph(char32_t codePoint, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // The size fills the upper 32 bits and the code point the lower: 'A' (0x41) at size 16 has the
    // key 0x1000000041. Clamping first makes sizes 512 and 600 share one entry.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        UseSize(pixelSize);
        // A result without a picture is stored as well, so a failed glyph is not tried again. The
        // returned reference survives later insertions, because std::unordered_map keeps its
        // elements in place when it rehashes.
        found = _glyphs.emplace(key, Render(codePoint)).first;
    }
    return found->second;
}

GlyphInfo Font::Render(char32_t codePoint) {
    GlyphInfo info;
    info.Index = FT_Get_Char_Index(_face, codePoint);
    if (FT_Load_Glyph(_face, info.Index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
        return info;
    }
    const FT_GlyphSlot slot = _face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    info.Advance = FromFixed(slot->advance.x);
    info.Bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    // A space ends here: it has an advance but no pixels, so it takes no room in the atlas.
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY ||
        bitmap.pitch <= 0) {
        return info;
    }
    const std::size_t bytes = static_cast<std::size_t>(bitmap.pitch) * bitmap.rows;
    const std::optional<Rect> rect =
        _atlas.Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                   {bitmap.buffer, bytes}, bitmap.pitch);
    if (rect) {
        info.AtlasRect = *rect;
    } else if (!_atlasFullLogged) {
        // Logged once per font. The glyph keeps its advance and bearing, so the text around the
        // blank is still spaced correctly.
        _atlasFullLogged = true;
        Log::Warning("Font: the glyph atlas is full; further glyphs are drawn as blanks",
                     _familyName);
    }
    return info;
}

float Font::Kerning(const GlyphInfo& left, const GlyphInfo& right, int pixelSize) {
    // Index 0 is the missing-glyph box, which has no meaningful kerning pair.
    if (!HasKerning() || left.Index == 0 || right.Index == 0) {
        return 0.0f;
    }
    UseSize(ClampSize(pixelSize));
    FT_Vector delta{0, 0};
    FT_Get_Kerning(_face, left.Index, right.Index, FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

FontMetrics Font::Metrics(int pixelSize) {
    UseSize(ClampSize(pixelSize));
    const FT_Size_Metrics& metrics = _face->size->metrics;
    // FreeType gives the descender as negative below the baseline; the sign is turned so that it
    // becomes a depth.
    return {FromFixed(metrics.ascender), -FromFixed(metrics.descender), FromFixed(metrics.height)};
}

}  // namespace mm
