/*
 * Checks the meshes that texts generate: where glyphs land, how lines wrap and which size best fit
 * picks. The tests make texts under a canvas, step a frame, then read the vertices and the line
 * count from the mesh. Each visible glyph owns four vertices in a row, so glyph numbers skip
 * spaces and tags, and most checks compare glyph corners with each other, so that they need no
 * exact widths from the font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiFonts.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

Text& MakeText(Component& parent, const std::string& content, Vector2 size, int fontSize = 40) {
    Text& text = UiWorld::MakeGraphic<Text>("Text", parent, {}, size);
    text.SetFontSize(fontSize);
    text.SetText(content);
    return text;
}

// Top-left corner of glyph `index`.
Vector3 TopLeft(Text& text, int index) {
    // Four vertices per glyph, the first being the top-left, so glyph 3 starts at vertex 12. `at`
    // throws for a glyph the mesh does not have.
    return text.Mesh().Vertices.at(static_cast<std::size_t>(index) * 4).Position;
}

TEST(TextTest, GlyphVerticesOfATwoLineRichTextLieWhereTheirCharactersLanded) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    ASSERT_NE(UiFonts::Default(), nullptr) << "the interface font must be installed";
    Text& rich = MakeText(canvas, "<b>Ab</b> c\n<color=#FF0000FF>D</color>", {600, 200});
    // The same letters without tags, and then D alone, in rectangles of equal size: positions can
    // be compared directly between the three texts.
    Text& plain = MakeText(canvas, "Ab c", {600, 200});
    Text& single = MakeText(canvas, "D", {600, 200});
    world.Step();

    const TextMesh& mesh = rich.Mesh();
    // A, b, c and D: 4 glyphs × 4 vertices.
    ASSERT_EQ(mesh.Vertices.size(), 16u) << "four per visible glyph; tags and spaces make none";
    EXPECT_EQ(mesh.Lines, 2);
    for (int glyph = 0; glyph < 4; ++glyph) {
        const auto& v = mesh.Vertices;
        const std::size_t i = static_cast<std::size_t>(glyph) * 4;
        EXPECT_EQ(v[i].Position.y, v[i + 1].Position.y) << "top-left and top-right";
        EXPECT_EQ(v[i + 1].Position.x, v[i + 2].Position.x) << "top-right and bottom-right";
        EXPECT_EQ(v[i + 2].Position.y, v[i + 3].Position.y) << "bottom-right and bottom-left";
        EXPECT_GT(v[i + 1].Position.x, v[i].Position.x);
        EXPECT_GT(v[i].Position.y, v[i + 3].Position.y);
    }
    EXPECT_LT(TopLeft(rich, 0).x, TopLeft(rich, 1).x);
    EXPECT_LT(TopLeft(rich, 1).x, TopLeft(rich, 2).x);
    // Glyph 2 is the "c" after the space; it starts further right than in the plain text because
    // the bold "Ab" before it takes more room.
    EXPECT_GT(TopLeft(rich, 2).x, TopLeft(plain, 2).x) << "bold letters are wider";

    // D sits one line below where it sits alone, at the same x, in the tag's colour.
    const float lineStep = std::round(rich.GetFont()->Metrics(40).LineHeight);
    // Compared for exact equality, which holds because the line step is rounded to a whole number;
    // y grows upwards, so a lower line has the smaller value.
    EXPECT_EQ(TopLeft(rich, 3).x, TopLeft(single, 0).x);
    EXPECT_EQ(TopLeft(rich, 3).y, TopLeft(single, 0).y - lineStep);
    // Vertex 12 is the first one of D, glyph 3; vertex 0 belongs to A, which lies outside the
    // colour tag.
    EXPECT_EQ(mesh.Vertices[12].Colour, Color(1, 0, 0, 1));
    EXPECT_EQ(mesh.Vertices[0].Colour, Color::white());
}

TEST(TextTest, BestFitChoosesTheLargestSizeThatFitsInScreenPixels) {
    // The same layout at scale 1 and at scale 0.5: the limits 10 and 80 become 5 and 40 pixels on
    // the smaller screen.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{540, 960}}) {
        UiWorld world(width, height);
        Canvas& canvas = UiWorld::MakeCanvas();
        Text& text = MakeText(canvas, "Best fit picks the largest size", {400, 100});
        text.SetResizeTextForBestFit(true);
        text.SetResizeTextMinSize(10);
        text.SetResizeTextMaxSize(80);
        world.Step();
        const int chosen = text.FontSizeUsedForBestFit();
        const float scale = canvas.ScaleFactor();
        SCOPED_TRACE(chosen);
        // Strictly between the limits, so it was the rectangle that decided the size and not the
        // minimum or maximum.
        EXPECT_GT(chosen, 10 * scale);
        EXPECT_LT(chosen, 80 * scale);

        // Repeats the fit test outside the component. The fields not set here keep their defaults,
        // so they must agree with what the text uses; a text made with other options would need
        // them set as well.
        TextGenerationSettings settings;
        settings.RegularFace = text.GetFont();
        settings.ScaleFactor = scale;
        settings.Bounds = text.GetRectTransform().GetRect();
        EXPECT_TRUE(TextGenerator::Fits(text.GetText(), settings, chosen));
        // Fitting at the chosen size but not one pixel above is what makes it the largest.
        EXPECT_FALSE(TextGenerator::Fits(text.GetText(), settings, chosen + 1));
        const Rect bounds = settings.Bounds;
        for (const UiVertex& vertex : text.Mesh().Vertices) {
            EXPECT_GE(vertex.Position.x, bounds.xMin() - 1);
            EXPECT_LE(vertex.Position.x, bounds.xMax() + 1);
            EXPECT_GE(vertex.Position.y, bounds.yMin() - 1);
        }
    }
}

TEST(TextTest, WrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    Text& words = MakeText(canvas, "one two three four five six", {200, 600});
    Text& word = MakeText(canvas, "Incomprehensibilities", {150, 600});
    Text& unwrapped = MakeText(canvas, "one two three four five six", {200, 600});
    // The same words and the same width as the first text, so the line count differs through the
    // overflow mode alone.
    unwrapped.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    world.Step();
    EXPECT_GT(words.Mesh().Lines, 2);
    EXPECT_GT(word.Mesh().Lines, 1);
    EXPECT_EQ(unwrapped.Mesh().Lines, 1);
    for (Text* text : {&words, &word}) {
        for (const UiVertex& vertex : text->Mesh().Vertices) {
            // The second text is a single word with no space to wrap at; it stays inside the edge
            // because it is broken between letters.
            EXPECT_LE(vertex.Position.x, text->GetRectTransform().GetRect().xMax() + 0.5f);
        }
    }
    // Wrapping neither loses nor doubles a glyph: the spaces at the line ends have no vertices in
    // either text.
    EXPECT_EQ(words.Mesh().Vertices.size(), unwrapped.Mesh().Vertices.size());
    // Every wrapped line starts at the left edge.
    Text& same = MakeText(canvas, "aaa aaa aaa aaa aaa", {200, 600});
    // This text was added after the first step, so it needs a frame of its own.
    world.Step();
    const TextMesh& mesh = same.Mesh();
    int lineStarts = 0;
    for (int glyph = 1; glyph * 4 < static_cast<int>(mesh.Vertices.size()); ++glyph) {
        // All glyphs are the same letter, so their tops are level within a line and a lower top
        // marks a new line. For the same reason the left edges can be compared exactly.
        if (TopLeft(same, glyph).y < TopLeft(same, glyph - 1).y) {
            EXPECT_EQ(TopLeft(same, glyph).x, TopLeft(same, 0).x);
            ++lineStarts;
        }
    }
    // The first line has no glyph before it to compare with, hence the 1.
    EXPECT_EQ(lineStarts + 1, mesh.Lines);
}

TEST(TextTest, NoBreakSpacesKeepTheirNeighboursOnOneLine) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    int wrapped = 0;
    for (const char* space : {"\u00A0", "\u202F", "\u2007"}) {
        // Sweeps the width so that, for some values, the joined part fits on a line while the
        // whole text does not.
        for (float width = 80; width <= 320; width += 20) {
            const std::string joined = std::string("aaa") + space + "a";
            Text& text = MakeText(canvas, "aaa " + joined, {width, 600});
            Text& alone = MakeText(canvas, joined, {width, 600});
            world.Step();
            SCOPED_TRACE(testing::Message() << "width " << width);
            // 3 + 3 + 1 letters make 7 glyphs.
            ASSERT_EQ(text.Mesh().Vertices.size(), 7u * 4) << "no-break spaces leave no ink";
            // If the joined part alone is wider than the line, it has to be broken somewhere, so
            // only widths that hold it on one line say anything about the space. Glyphs 5 and 6
            // are the letters on either side of it.
            if (alone.Mesh().Lines == 1) {
                EXPECT_EQ(TopLeft(text, 6).y, TopLeft(text, 5).y) << "the space did not break";
                wrapped += text.Mesh().Lines > 1 ? 1 : 0;
            }
        }
    }
    // Guards against an empty test: if no text had wrapped, the letters would share a line
    // whatever the space did.
    EXPECT_GT(wrapped, 0);
}

}  // namespace
}  // namespace mm
