/*
 * Runs the interface system on a 540 by 960 screen, where the canvas scale comes to 0.5, and
 * examines what reaches the null quad backend. One test reads the submitted quads for order,
 * colour and pixel placement; the other uses the unseen backend and checks layout and clicks while
 * nothing is submitted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

TEST(UiSystemTest, CanvasesDrawBottomFirstWithGroupAlphaAndWholePixelText) {
    UiWorld world(540, 960);
    // Made before the bottom canvas, so creation order is the opposite of the expected drawing
    // order and only the sorting order can explain the result.
    Canvas& top = UiWorld::MakeCanvas("Top", 2);
    Canvas& bottom = UiWorld::MakeCanvas("Bottom", 1);
    Image& dialog = UiWorld::MakeGraphic("Dialog", top, {}, {200, 200});
    dialog.SetColor({0, 0, 1});
    Image& panel = UiWorld::MakeGraphic("Panel", bottom, {}, {600, 600});
    panel.SetColor({1, 0, 0, 0.5f});
    // The offset of 3.3 units is 1.65 pixels at this scale, so glyphs land on whole pixels only if
    // they are snapped.
    Text& label = UiWorld::MakeGraphic<Text>("Label", panel, {3.3f, 0}, {400, 100});
    label.SetText("Hi");
    label.SetFontSize(40);
    auto& group = top.GetSceneObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    world.Step();

    const auto& quads = world.Quads().LastBatch().Quads();
    ASSERT_EQ(quads.size(), 4u) << "panel, two glyphs, dialog";
    // 600 units become 300 pixels, centred on (270, 480).
    EXPECT_EQ(quads[0].Position, Rect(270 - 150, 480 - 150, 300, 300)) << "at scale 0.5";
    EXPECT_EQ(quads[0].Colour, Color(1, 0, 0, 0.5f));
    for (int glyph : {1, 2}) {
        const Rect& p = quads[static_cast<std::size_t>(glyph)].Position;
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.y, std::floor(p.y));
        EXPECT_EQ(p.width, quads[static_cast<std::size_t>(glyph)].Uv.width)
            << "one texel a pixel: the text is built at the size it is shown";
    }
    // The dialog's alpha of 1 is multiplied by the group's 0.5. The panel above kept its own 0.5,
    // as its canvas has no group.
    EXPECT_EQ(quads[3].Colour, Color(0, 0, 1, 0.5f));

    group.SetAlpha(0);
    world.Step();
    // At group alpha 0 the dialog gives no quad at all, which leaves the panel and two glyphs.
    EXPECT_EQ(world.Quads().LastBatch().Quads().size(), 3u);
}

// Nobody sees a headless game's interface: it is laid out and answers the pointer, and nothing
// is drawn.
TEST(UiSystemTest, AnUnseenInterfaceIsLaidOutAndTappedButNotDrawn) {
    UiWorld world(540, 960, NullQuadBackend::Use::Unseen);
    Canvas& canvas = UiWorld::MakeCanvas();
    Button& button = UiWorld::MakeGraphic("Button", canvas, {}, {400, 200})
                         .GetSceneObject()
                         .AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    world.Step();
    world.Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    // 400 by 200 units are 200 by 100 pixels, so the corner is at 270 - 100 and 480 - 50.
    EXPECT_EQ(button.GetComponent<RectTransform>()->ScreenRect(), Rect(170, 430, 200, 100))
        << "at scale 0.5";
    EXPECT_EQ(world.Quads().Submissions(), 0);
    EXPECT_TRUE(world.Quads().LastBatch().Quads().empty());
}

}  // namespace
}  // namespace mm
