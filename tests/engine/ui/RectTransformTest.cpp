#include <gtest/gtest.h>

#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace mm {
namespace {

using test::UiWorld;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Screen rectangles of a layout at several window sizes: the scaler keeps the 1080 × 1920
// reference (blending width and height in log space), anchors stretch with the parent and
// pivots decide which point the anchored position places.
TEST(RectTransformTest, AnchorsAndPivotsPlaceRectanglesAtEveryWindowSize) {
    struct Case {
        int Width, Height;
        float Scale;
    };
    // 1920 × 1080: twice as wide, half as high as the reference in log space → scale 1.
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}, Case{1920, 1080, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        UiWorld world(c.Width, c.Height);
        Canvas& canvas = UiWorld::MakeCanvas();
        world.Step();
        const float w = static_cast<float>(c.Width);
        const float h = static_cast<float>(c.Height);
        EXPECT_NEAR(canvas.ScaleFactor(), c.Scale, 1e-5f);

        // A bar stretched along the top with 20-unit margins, 100 units high, hanging down.
        auto& bar =
            UiWorld::MakeRect("Bar", canvas, {0, 1}, {1, 1}, {0, -20}, {-40, 100}, {0.5f, 1});
        // A 200-unit square in the bottom-right corner, pivot at its own bottom-right.
        auto& corner =
            UiWorld::MakeRect("Corner", canvas, {1, 0}, {1, 0}, {-10, 10}, {200, 200}, {1, 0});
        // A child of the bar, anchored to the bar's left half, pivot at its centre.
        auto& half = UiWorld::MakeRect("Half", bar, {0, 0}, {0.5f, 1}, {5, 0}, {0, 0});

        const float s = c.Scale;
        ExpectRect(bar.ScreenRect(), {20 * s, h - 120 * s, w - 40 * s, 100 * s});
        ExpectRect(corner.ScreenRect(), {w - 210 * s, 10 * s, 200 * s, 200 * s});
        ExpectRect(half.ScreenRect(), {20 * s + 5 * s, h - 120 * s, (w - 40 * s) / 2, 100 * s});
        EXPECT_NEAR(bar.GetRect().x, -(w / s - 40) / 2, 1e-3f);
    }
}

TEST(RectTransformTest, ResizingTheWindowMovesTheLayoutWithIt) {
    UiWorld world(1080, 1920);
    Canvas& canvas = UiWorld::MakeCanvas();
    auto& right = UiWorld::MakeRect("Right", canvas, {1, 0.5f}, {1, 0.5f}, {-50, 0}, {100, 100});
    world.Step();
    ExpectRect(right.ScreenRect(), {1080 - 100, 960 - 50, 100, 100});
    world.Display().Resize(540, 960);
    world.Step(2);
    ExpectRect(right.ScreenRect(), {540 - 50, 480 - 25, 50, 50});
}

TEST(RectTransformTest, SizeWithCurrentAnchorsCountsTheAnchorSpan) {
    UiWorld world;
    Canvas& canvas = UiWorld::MakeCanvas();
    world.Step();
    auto& rect = UiWorld::MakeRect("Rect", canvas, {0.25f, 0}, {0.75f, 1}, {}, {});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 300 - 540);
    EXPECT_FLOAT_EQ(rect.Size().x, 300);
}

}  // namespace
}  // namespace mm
