/*
 * Checks finding a font file, loading it, laying out text and packing glyphs into the atlas. The
 * path runs from FontLocator, which picks a file, through Font, which loads it and supplies
 * metrics and glyphs, to TextLayout, which turns UTF-8 text into positioned quads and advances.
 * Most tests share one loaded font through Regular, so glyphs they request stay in its atlas. The
 * atlas growth test loads its own for that reason. These tests need the DejaVu fonts installed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/TextLayout.h"

namespace mm {
namespace {

// The installed DejaVu Sans, shared by the tests: loading it is the slow part.
Font& Regular() {
    // Loaded on the first call and held until the program ends, so the returned reference stays
    // valid. A null result is kept too, and each later call throws again.
    static std::shared_ptr<Font> font = Font::LoadDefault(FontWeight::Regular);
    if (font == nullptr) {
        throw std::runtime_error("no interface font: install fonts-dejavu-core");
    }
    return *font;
}

TEST(FontLocatorTest, FindsBothDejaVuFacesAndHonoursOverridesThatExist) {
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        const std::shared_ptr<Font> font = Font::Load(FontLocator::Find(weight));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->FamilyName(),
                  weight == FontWeight::Bold ? "DejaVu Sans Bold" : "DejaVu Sans");
    }
    const std::filesystem::path bold = FontLocator::Find(FontWeight::Bold);
    // The bold file stands in as the override because it exists and differs from the regular
    // default, which makes it visible which source won.
    setenv(FontLocator::RegularVariable, bold.c_str(), 1);
    EXPECT_EQ(FontLocator::Find(FontWeight::Regular), bold);
    // This path does not exist, so the search goes on to the environment variable, which still
    // names the bold file.
    FontLocator::SetOverride(FontWeight::Regular, "/nonexistent/font.ttf");
    EXPECT_EQ(FontLocator::Find(FontWeight::Regular), bold) << "a missing file is skipped";
    // The variable belongs to the whole process and would reach later tests. With it and the
    // override cleared, the default is found again.
    unsetenv(FontLocator::RegularVariable);
    FontLocator::SetOverride(FontWeight::Regular, {});
    EXPECT_NE(FontLocator::Find(FontWeight::Regular), bold);
}

TEST(FontTest, ABrokenFontFileIsRefusedWithoutACrash) {
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    const std::filesystem::path notAFont =
        std::filesystem::temp_directory_path() / "text2d_not_a_font.ttf";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(notAFont) << "this is no TrueType file";
    EXPECT_EQ(Font::Load(notAFont), nullptr);
    std::filesystem::remove(notAFont);
}

TEST(FontTest, AdvanceGrowsWithTheSizeAndKerningPullsPairsTogether) {
    Font& font = Regular();
    float previous = 0;
    for (int size : {10, 14, 21, 40, 96}) {
        const Vector2 measured = TextLayout::Measure(font, "Maze Mouse", size);
        EXPECT_GT(measured.x, previous) << size;
        EXPECT_GE(measured.y, font.Metrics(size).Ascent) << size;
        previous = measured.x;
    }
    ASSERT_TRUE(font.HasKerning());
    // Measured alone, the letters form no pair, so this sum contains no kerning.
    const float apart = TextLayout::Measure(font, "A", 40).x + TextLayout::Measure(font, "V", 40).x;
    EXPECT_LT(TextLayout::Measure(font, "AV", 40).x, apart);
}

TEST(FontTest, GlyphQuadsComeInTextOrderAndWhiteSpaceMakesNone) {
    Font& font = Regular();
    // Six characters, of which the space at 2 and the tab at 4 draw nothing, leaving quads for 0,
    // 1, 3 and 5. The fractional origin makes the whole-pixel checks mean something.
    const LaidOutText text = TextLayout::LayOut(font, "ab c\td", 20, {10.4f, 100.6f});
    ASSERT_EQ(text.Quads.size(), 4u);
    ASSERT_EQ(text.Advances.size(), 6u);
    const int expectedCharacters[] = {0, 1, 3, 5};
    for (std::size_t i = 0; i < text.Quads.size(); ++i) {
        const Rect& position = text.Quads[i].Position;
        EXPECT_EQ(text.Quads[i].Character, expectedCharacters[i]);
        EXPECT_EQ(position.x, std::round(position.x)) << "whole pixels";
        EXPECT_EQ(position.y, std::round(position.y)) << "whole pixels";
        // The origin's 100.6 rounds to 101.
        EXPECT_LE(position.yMax(), 101.0f) << "below the top of the line";
        EXPECT_EQ(position.size(), text.Quads[i].Uv.size()) << "one texel per pixel";
        if (i > 0) {
            EXPECT_GT(position.x, text.Quads[i - 1].Position.x);
        }
    }
    EXPECT_FLOAT_EQ(text.Advances[4], 4 * text.Advances[2]) << "a tab is four spaces";
    float sum = 0;
    for (float advance : text.Advances) {
        sum += advance;
    }
    // The width is the sum of the advances rounded up to a whole pixel.
    EXPECT_FLOAT_EQ(text.Size.x, std::ceil(sum));
}

TEST(FontTest, LinesGoDownByTheLineHeightTimesTheSpacing) {
    Font& font = Regular();
    const float lineHeight = font.Metrics(20).LineHeight;
    for (float spacing : {1.0f, 1.5f}) {
        const LaidOutText text = TextLayout::LayOut(font, "H\nH", 20, {0, 500}, spacing);
        ASSERT_EQ(text.Quads.size(), 2u);
        EXPECT_EQ(text.Lines, 2);
        EXPECT_EQ(text.Quads[0].Position.x, text.Quads[1].Position.x);
        // Both lines hold the same letter, so its own offsets cancel and only the line step is
        // left. It is positive because y points up.
        EXPECT_FLOAT_EQ(text.Quads[0].Position.y - text.Quads[1].Position.y,
                        std::round(lineHeight * spacing));
    }
}

TEST(FontTest, MalformedUtf8DrawsReplacementsAndNeverReadsPastTheEnd) {
    Font& font = Regular();
    const std::string broken = "a\xC3\x28z\xF0\x9F";  // a bad pair and a cut-off sequence
    const LaidOutText text = TextLayout::LayOut(font, broken, 16, {0, 100});
    // Six bytes give five advances, so broken input is not simply counted byte by byte.
    EXPECT_EQ(text.Advances.size(), 5u);
    // Well-formed text counts characters too: seven bytes of UTF-8, but five advances.
    EXPECT_EQ(TextLayout::LayOut(font, "Grüße", 16, {0, 100}).Advances.size(), 5u);
}

// The coverage of a glyph's texels, summed.
int Ink(const Texture2D& atlas, const Rect& rect) {
    int sum = 0;
    // The upper bounds are left out, so neighbouring rectangles share no texel and an empty one
    // sums to 0.
    for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y) {
        for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x) {
            sum += atlas.GetPixel(x, y).a;
        }
    }
    return sum;
}

TEST(FontTest, TheAtlasGrowsWithoutMovingGlyphsAlreadyPlaced) {
    // A font of its own, since the shared one may already have grown for other tests and the
    // height check needs a known start.
    std::shared_ptr<Font> font = Font::Load(FontLocator::Find(FontWeight::Regular));
    ASSERT_NE(font, nullptr);
    // Kept by value, so the old rectangle is still there to compare with after the atlas has
    // grown.
    const GlyphInfo first = font->Glyph(U'W', 12);
    const int height = font->Atlas()->Height();
    const int ink = Ink(*font->Atlas(), first.AtlasRect);
    ASSERT_GT(ink, 0);
    // Twenty-six letters at size 120 need more room than the atlas has at the start.
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        font->Glyph(c, 120);
    }
    EXPECT_GT(font->Atlas()->Height(), height);
    EXPECT_EQ(font->Glyph(U'W', 12).AtlasRect, first.AtlasRect);
    // An unchanged rectangle is not enough: the texels under it must have survived the growth as
    // well.
    EXPECT_EQ(Ink(*font->Atlas(), first.AtlasRect), ink);
    const GlyphInfo& a = font->Glyph(U'A', 120);
    const GlyphInfo& b = font->Glyph(U'B', 120);
    EXPECT_FALSE(a.AtlasRect.Overlaps(b.AtlasRect));
    EXPECT_FALSE(a.AtlasRect.Overlaps(first.AtlasRect));
    EXPECT_EQ(Ink(*font->Atlas(), font->Glyph(U' ', 120).AtlasRect), 0);
}

}  // namespace
}  // namespace mm
