/*
 * Checks how canvas calls turn into a batch of quads and runs, where a run is a stretch of
 * consecutive quads sharing a texture and a clip. The first test goes the whole way, from a
 * registered drawer through a frame step to the null backend. The others call a canvas directly,
 * where Begin starts a new batch and must come before the drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "GuiWorld.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Sprite.h"

namespace mm {
namespace {

std::shared_ptr<Texture2D> Texture(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

TEST(Canvas2DTest, QuadsReachTheNullBackendInOrderWithOneRunPerTextureAndClip) {
    test::GuiWorld world;
    const auto icons = Texture(64, 32);
    const auto other = Texture(8, 8);
    const auto drawer = world.Gui().AddDrawer([&](Canvas2D& canvas) {
        // The last rectangle is in fractions of the texture. On 64 by 32 texels, {0.5, 0, 0.5, 1}
        // becomes (32, 0, 32, 32) in the batch.
        canvas.DrawTexture({10, 20, 32, 16}, icons, Color::red(), {0.5f, 0, 0.5f, 1});
        canvas.DrawTexture({50, 20, 32, 16}, icons);
        canvas.DrawTexture({90, 20, 8, 8}, other);
        canvas.PushClip({0, 0, 100, 100});
        canvas.DrawRect({60, 60, 80, 80}, Color::green());   // partly inside: kept, clipped
        canvas.DrawRect({200, 200, 10, 10}, Color::blue());  // outside: dropped
        // Spans 50 to 550, but the outer clip ends at 100, so the clip in force is 50 to 100 on
        // both axes.
        canvas.PushClip({50, 50, 500, 500});
        canvas.DrawRect({70, 70, 5, 5}, Color::white());
        canvas.PopClip();
        canvas.PopClip();
    });
    world.Runner().Step();
    const QuadBatch& batch = world.Backend().LastBatch();
    EXPECT_EQ(world.Backend().LastScreenWidth(), 540);
    EXPECT_EQ(world.Backend().LastScreenHeight(), 960);
    // Six draws less the one wholly outside its clip.
    ASSERT_EQ(batch.Quads().size(), 5u);
    EXPECT_EQ(batch.Quads()[0].Position, Rect(10, 20, 32, 16));
    EXPECT_EQ(batch.Quads()[0].Uv, Rect(32, 0, 32, 32)) << "texels of the texture";
    EXPECT_EQ(batch.Quads()[0].Colour, Color::red());
    EXPECT_EQ(batch.Quads()[3].Colour, Color::green());
    // The runs are both icons quads, the other texture, the untextured quad under the outer clip
    // and the one under the inner clip. The last two share a null texture and are split by clip
    // alone.
    ASSERT_EQ(batch.Runs().size(), 4u);
    EXPECT_EQ(batch.Runs()[0].Texture, icons);
    EXPECT_EQ(batch.Runs()[0].Count, 2);
    EXPECT_FALSE(batch.Runs()[0].Clip);
    EXPECT_EQ(batch.Runs()[1].Texture, other);
    EXPECT_EQ(batch.Runs()[2].Texture, nullptr);
    EXPECT_EQ(batch.Runs()[2].Clip, Rect(0, 0, 100, 100));
    EXPECT_EQ(batch.Runs()[3].Clip, Rect(50, 50, 50, 50)) << "nested clips intersect";
    // Counts quads and not runs: 2 + 1 + 1 come before it.
    EXPECT_EQ(batch.Runs()[3].First, 4);

    world.Runner().Step();
    EXPECT_EQ(world.Backend().LastBatch().Quads().size(), 5u) << "each frame starts empty";
}

TEST(Canvas2DTest, NineSlicedSpritesKeepTheirCornersAndShrinkThemWhenTooSmall) {
    const auto texture = Texture(30, 30);
    const Sprite sprite(texture, {0, 0, 30, 30}, {10, 10, 10, 10});
    Canvas2D canvas;
    canvas.Begin(540, 960);
    // The borders take 10 on each side, leaving 200 - 20 = 180 by 50 - 20 = 30 for the centre.
    // Quads go row by row from the bottom left, so 4 is the centre and 8 the top right corner.
    canvas.DrawSprite({100, 100, 200, 50}, sprite);
    const auto& quads = canvas.Batch().Quads();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].Position, Rect(100, 100, 10, 10));
    EXPECT_EQ(quads[0].Uv, Rect(0, 0, 10, 10));
    EXPECT_EQ(quads[4].Position, Rect(110, 110, 180, 30)) << "the centre stretches";
    EXPECT_EQ(quads[4].Uv, Rect(10, 10, 10, 10));
    EXPECT_EQ(quads[8].Position, Rect(290, 140, 10, 10));
    EXPECT_EQ(canvas.Batch().Runs().size(), 1u);

    canvas.Begin(540, 960);
    // Two borders of 10 do not fit a width of 10, so they are halved to 5. The height of 40 holds
    // both, so they stay 10 high. Two columns of three rows remain.
    canvas.DrawSprite({0, 0, 10, 40}, sprite);
    EXPECT_EQ(canvas.Batch().Quads()[0].Position, Rect(0, 0, 5, 10));
    EXPECT_EQ(canvas.Batch().Quads().size(), 6u) << "the empty middle column makes none";
}

TEST(Canvas2DTest, MisuseNamesTheCall) {
    Canvas2D canvas;
    canvas.Begin(10, 10);
    // Nothing was pushed after Begin, so there is no clip to take off.
    EXPECT_THROW(canvas.PopClip(), std::logic_error);
    EXPECT_THROW(canvas.DrawTexture({0, 0, 1, 1}, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace mm
