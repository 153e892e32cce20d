/*
 * Checks how MoreText turns link mark-up into coloured runs with clickable boxes, and icon tokens
 * into child pictures. RichText places a RecordingText on a canvas and sends taps through the
 * world at positions worked out from the text's own boxes. A click is recorded twice, by the
 * OnLinkClick listener and by the overridden OpenURL. After changing the text the tests step a
 * frame before they read its output, links or pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/presentation/popups/MoreText.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm::game {
namespace {

using test::UiWorld;

// Keeps the addresses it is asked to open instead of opening them.
class RecordingText final : public MoreText {
public:
    void OpenURL(const std::string& hrefName) override { Opened.push_back(hrefName); }
    std::vector<std::string> Opened;
};

// The world is declared first because the canvas and the text are made inside it. The listener
// holds this, so an instance has to stay where it was built.
struct RichText {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    RecordingText& text;
    std::vector<std::string> clicks;

    explicit RichText(Vector2 size, const std::string& content)
        : text(UiWorld::MakeGraphic<RecordingText>("Text", canvas, {}, size)) {
        // This size is also what the icon test measures against: an icon of size 1 by 1 comes out
        // as 40 by 40.
        text.SetFontSize(40);
        text.SetText(content);
        text.OnLinkClick.AddListener([this](const std::string& href) { clicks.push_back(href); });
        world.Step();
    }

    // Taps the middle of a box of the text's local coordinates.
    void Tap(const Rect& box) {
        const Vector3 screen =
            text.GetTransform().TransformPoint({box.center().x, box.center().y, 0});
        world.Tap({screen.x, screen.y});
    }

    std::vector<Image*> Pictures() const { return text.GetComponentsInChildren<Image>(true); }
};

// The texture is 8 by 8, unlike the sizes the tests expect, so a picture sized from its texture
// instead of the font would be noticed.
std::shared_ptr<const Sprite> Picture() {
    return std::make_shared<Sprite>(std::make_shared<Texture2D>(8, 8));
}

TEST(MoreTextTest, ALinkBecomesAColouredRunThatOpensItsAddressWhenClicked) {
    struct Case {
        const char* input;
        Color linkColour;
        const char* output;
        const char* address;  // null: no link
    };
    // The colour is written as red, green, blue and alpha in two hex digits each: 0.5 becomes 80,
    // so {1, 0.5, 0, 1} reads FF8000FF. The first two cases differ only in the quotes round the
    // address, which must not reach the link's name.
    const Case cases[] = {
        {"Read <a href=site>this</a> now",
         {0, 0, 1, 1},
         "Read <color=#0000FFFF>this</color> now",
         "site"},
        {"Read <a href=\"site\">this</a> now",
         {0, 0, 1, 1},
         "Read <color=#0000FFFF>this</color> now",
         "site"},
        {"Read <a href=site>this</a> now",
         {1, 0.5f, 0, 1},
         "Read <color=#FF8000FF>this</color> now",
         "site"},
        {"Plain words, no mark-up", {0, 0, 1, 1}, "Plain words, no mark-up", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // A new world for each case starts with no recorded clicks or addresses, so exact lists
        // can be compared below.
        RichText t({900, 200}, "");
        // Set before the text, because the colour ends up inside the output string.
        t.text.LinkColor = c.linkColour;
        t.text.SetText(c.input);
        t.world.Step();
        EXPECT_EQ(t.text.OutputText(), c.output);
        EXPECT_TRUE(t.Pictures().empty());
        if (c.address == nullptr) {
            EXPECT_TRUE(t.text.Hyperlinks().empty());
            continue;
        }
        ASSERT_EQ(t.text.Hyperlinks().size(), 1u);
        // A copy, so the boxes used for both taps don't depend on the text's own list staying
        // unchanged.
        const MoreText::Hyperlink link = t.text.Hyperlinks()[0];
        EXPECT_EQ(link.name, c.address);
        ASSERT_EQ(link.boxes.size(), 1u);
        t.Tap(link.boxes[0]);
        EXPECT_EQ(t.clicks, std::vector<std::string>{c.address});
        EXPECT_EQ(t.text.Opened, std::vector<std::string>{c.address});
        // The box runs from 120 to 80 units left of the link, so the tap lands 100 units before
        // its left edge.
        t.Tap(Rect(link.boxes[0].x - 120, link.boxes[0].y, 40, link.boxes[0].height));
        EXPECT_EQ(t.clicks.size(), 1u) << "a click beside the link does nothing";
    }
}

TEST(MoreTextTest, ALinkOverTwoLinesHasABoxOnEachThatBothClick) {
    // At font size 40 a width of 260 has no room for "there" on the first line, which splits the
    // link in two.
    RichText t({260, 200}, "Look <a href=far>over there</a>");
    ASSERT_EQ(t.text.Mesh().Lines, 2) << "\"there\" wraps";
    ASSERT_EQ(t.text.Hyperlinks().size(), 1u);
    const std::vector<Rect> boxes = t.text.Hyperlinks()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    // Local y grows upwards, so the lower line has the smaller values; one unit of overlap is
    // tolerated.
    EXPECT_LT(boxes[1].yMax(), boxes[0].yMin() + 1) << "the second line is below the first";
    t.Tap(boxes[0]);
    t.Tap(boxes[1]);
    EXPECT_EQ(t.clicks, (std::vector<std::string>{"far", "far"}));
}

TEST(MoreTextTest, EachIconGetsAPictureAndASurplusPictureIsDestroyed) {
    RichText t({900, 200}, "");
    const auto coin = Picture();
    t.text.Icons = {{"[c]", coin, {}, {1, 1}}};
    t.text.SetText("a [c] b [c]");
    t.world.Step();
    std::vector<Image*> pictures = t.Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    for (Image* picture : pictures) {
        EXPECT_TRUE(picture->Enabled());
        EXPECT_EQ(picture->GetSprite(), coin);
        EXPECT_EQ(picture->GetRectTransform().Size(), Vector2(40, 40));
    }
    // Pictures are 40 wide, so more than 40 between their positions means they don't overlap and
    // come in text order.
    EXPECT_LT(pictures[0]->GetRectTransform().AnchoredPosition().x + 40,
              pictures[1]->GetRectTransform().AnchoredPosition().x);
    // The Ref turns false once its object is destroyed, whereas the plain pointers in the vector
    // would dangle.
    const Ref<SceneObject> second(&pictures[1]->GetSceneObject());

    t.text.SetText("a [c]");
    t.world.Step();
    EXPECT_FALSE(second) << "destroyed after the next frame's updates";
    EXPECT_EQ(t.Pictures().size(), 1u);
}

TEST(MoreTextTest, WithBestFitTheIconsFollowTheSizeChosenOverTheCanvasScale) {
    RichText t({300, 60}, "");
    auto& scaler = *t.canvas.GetSceneObject().GetComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    // With a scale of 2 the largest size of 60 becomes 120 on the canvas, the bound checked below.
    scaler.SetScaleFactor(2);
    t.text.SetResizeTextForBestFit(true);
    t.text.SetResizeTextMinSize(10);
    t.text.SetResizeTextMaxSize(60);
    t.text.IconScale = 1.5f;
    t.text.Icons = {{"[c]", Picture(), {}, {1, 2}}};
    t.text.SetText("Best fit [c] for a line of words");
    t.world.Step();

    const int chosen = t.text.FontSizeUsedForBestFit();
    const float size = t.text.ActualFontSize();
    EXPECT_LT(chosen, 120) << "the line does not fit at the largest size";
    // The division is between integers: a chosen size of 45 gives 22, and the icon, scaled by 1.5
    // and sized 1 by 2, becomes 33 by 66.
    EXPECT_EQ(size, static_cast<float>(chosen / 2));
    ASSERT_EQ(t.Pictures().size(), 1u);
    EXPECT_EQ(t.Pictures()[0]->GetRectTransform().Size(), Vector2(size * 1.5f, size * 3.0f));
}

}  // namespace
}  // namespace mm::game
