/*
 * Runs GUI code as overlays in a headless world and judges it by the quads that reach the null
 * backend and by what the calls return. An overlay lasts as long as its handle, which is why the
 * tests keep the handle in a local. Each step runs an overlay twice, once to lay out and once to
 * draw. Scripted pointer events are timed so that each falls in a known frame. Screen y points up,
 * while Gui rectangles count y down from the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "GuiWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Gui.h"

namespace mm {
namespace {

// The quads of the last frame that fall in [first, first + count).
std::vector<Quad2D> QuadsOf(const QuadBatch& batch, std::size_t first, std::size_t count) {
    return {batch.Quads().begin() + first, batch.Quads().begin() + first + count};
}

float Bottom(const std::vector<Quad2D>& quads) {
    // Above any position on the screen, so the first quad replaces it. An empty list gives it back
    // unchanged.
    float y = 1e9f;
    for (const Quad2D& quad : quads) {
        y = std::min(y, quad.Position.yMin());
    }
    return y;
}

float Top(const std::vector<Quad2D>& quads) {
    float y = -1e9f;
    for (const Quad2D& quad : quads) {
        y = std::max(y, quad.Position.yMax());
    }
    return y;
}

TEST(GuiLayoutTest, AVerticalGroupOfTwoLabelsStacksThemFromTheTopLeft) {
    test::GuiWorld world;
    const GuiStyle style = GuiStyle::Label();
    const auto overlay = world.Gui().AddOverlay([&] {
        Gui::BeginVertical();
        Gui::Label("Top", style);
        Gui::Label("Low", style);
        Gui::EndVertical();
    });
    world.Runner().Step();
    const QuadBatch& batch = world.Backend().LastBatch();
    // Three letters for each of two labels, and no background plates. The first three quads
    // therefore belong to the upper label.
    ASSERT_EQ(batch.Quads().size(), 6u);
    const auto first = QuadsOf(batch, 0, 3);
    const auto second = QuadsOf(batch, 3, 3);
    EXPECT_LE(Top(first), 960 - style.Padding);
    EXPECT_GT(Top(first), 960 - style.Padding - style.FontSize);
    EXPECT_GT(Bottom(first), Top(second)) << "the second label is below the first";
    // T and L start at slightly different distances from their origins, hence the tolerance of two
    // pixels.
    EXPECT_NEAR(first[0].Position.x, second[0].Position.x, 2.0f) << "both at the left edge";
    EXPECT_LT(first[0].Position.x, 5.0f);
}

TEST(GuiLayoutTest, AnExpandingGroupTakesWhatAFixedWidthGroupLeaves) {
    test::GuiWorld world;
    const auto overlay = world.Gui().AddOverlay([] {
        Gui::BeginHorizontal();
        Gui::BeginVertical(GuiLayoutOptions::ExpandingWidth());
        Gui::Button("wide");
        Gui::EndVertical();
        Gui::BeginVertical(GuiLayoutOptions::FixedWidth(200));
        Gui::Button("Fast");
        Gui::Button("Good");
        Gui::EndVertical();
        Gui::EndHorizontal();
    });
    world.Runner().Step();
    std::vector<Rect> plates;
    for (const QuadRun& run : world.Backend().LastBatch().Runs()) {
        // A button's plate has no texture while its text uses the font's. The text that follows
        // each plate ends its run, so the first quad of an untextured run is one plate.
        if (run.Texture == nullptr) {
            plates.push_back(world.Backend().LastBatch().Quads()[run.First].Position);
        }
    }
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates[0].x, 0);
    // The fixed group takes 200 of the 540, so it starts at 340. The wide button ends one spacing
    // before that.
    EXPECT_EQ(plates[0].xMax() + GuiLayout::Spacing, 540 - 200);
    // The y and height are taken from the plate itself, so this checks just x and width.
    EXPECT_EQ(plates[1], Rect(340, plates[1].y, 200, plates[1].height));
    EXPECT_EQ(plates[1].yMax(), 960);
    EXPECT_EQ(plates[2].x, 340);
    // With y up, the next button lies lower: its top is one spacing under the bottom of the one
    // before.
    EXPECT_EQ(plates[2].yMax() + GuiLayout::Spacing, plates[1].yMin());
}

struct ClickCase {
    const char* Name;
    std::vector<InputEvent> Events;  // one a frame, from frame 1
    int ClickedFrame;                // 0: never
};

TEST(GuiButtonTest, ClicksNeedTheFingerToGoDownAndUpInsideTheButton) {
    using Kind = InputEvent::Kind;
    // The button covers x 100..300 and y 780..860 of the screen.
    const Vector2 inside(200, 820);
    const Vector2 outside(200, 500);
    const std::vector<ClickCase> cases = {
        {"down and up inside",
         {InputEvent::Pointer(Kind::PointerDown, 0, inside),
          InputEvent::Pointer(Kind::PointerUp, 0, inside)},
         2},
        {"up outside",
         {InputEvent::Pointer(Kind::PointerDown, 0, inside),
          InputEvent::Pointer(Kind::PointerUp, 0, outside)},
         0},
        {"down outside, up inside",
         {InputEvent::Pointer(Kind::PointerDown, 0, outside),
          InputEvent::Pointer(Kind::PointerMove, 0, inside),
          InputEvent::Pointer(Kind::PointerUp, 0, inside)},
         0},
        {"dragged out and back",
         {InputEvent::Pointer(Kind::PointerDown, 1, inside),
          InputEvent::Pointer(Kind::PointerMove, 1, outside),
          InputEvent::Pointer(Kind::PointerUp, 1, inside)},
         3},
        {"another finger lifts",
         {InputEvent::Pointer(Kind::PointerDown, 0, inside),
          InputEvent::Pointer(Kind::PointerDown, 1, outside),
          InputEvent::Pointer(Kind::PointerUp, 1, inside)},
         0},
    };
    for (const ClickCase& c : cases) {
        // A fresh world for each case, so no finger held down in one carries over to the next.
        test::GuiWorld world;
        for (std::size_t i = 0; i < c.Events.size(); ++i) {
            // Event 0 is due at 0.1 s, which is frame 1, event 1 in frame 2, and so on.
            world.Script(0.1 * static_cast<double>(i + 1), c.Events[i]);
        }
        std::vector<int> clickedFrames;
        int frame = 0;
        const auto overlay = world.Gui().AddOverlay([&] {
            // On the screen the top is 960 - 100 = 860 and the bottom 860 - 80 = 780. A click must
            // be reported in one of the two passes only, or the frame would be listed twice.
            if (Gui::Button({100, 100, 200, 80}, "Press")) {
                clickedFrames.push_back(frame);
            }
        });
        // The longest script has three events, so the frames left over would show a late or
        // repeated click.
        for (frame = 1; frame <= 5; ++frame) {
            world.Runner().Step();
        }
        const std::vector<int> expected =
            c.ClickedFrame == 0 ? std::vector<int>{} : std::vector<int>{c.ClickedFrame};
        EXPECT_EQ(clickedFrames, expected) << c.Name;
    }
}

TEST(GuiTest, OverlaysComeAndGoWithTheirHandlesAndAThrowingOneStopsNoOther) {
    // Declared outside the block so that it outlives the world and its GUI system.
    GuiOverlayHandle outliving;
    {
        test::GuiWorld world;
        int runs = 0;
        // Added before the counting overlay, so the exception is thrown before that one gets its
        // turn.
        auto throwing = world.Gui().AddOverlay([] { throw std::runtime_error("broken overlay"); });
        auto counting = world.Gui().AddOverlay([&runs] {
            ++runs;
            Gui::Label("still here");
        });
        world.Runner().Step();
        EXPECT_EQ(runs, 2) << "a layout and a draw pass";
        EXPECT_FALSE(world.Backend().LastBatch().Empty());
        counting.Reset();
        world.Runner().Step();
        // Still 2: after Reset the overlay runs in neither pass. The throwing one draws nothing,
        // so the batch is empty.
        EXPECT_EQ(runs, 2);
        EXPECT_TRUE(world.Backend().LastBatch().Empty());
        // Moving the handle carries the registration along, so the overlay stays active under its
        // new owner.
        outliving = std::move(throwing);
        EXPECT_TRUE(outliving.Active());
    }
    EXPECT_FALSE(outliving.Active());
    outliving.Reset();  // the system is gone: nothing to do, nothing to crash
}

TEST(GuiTest, CallsOutsideAnOverlayNameTheCall) {
    test::GuiWorld world;
    try {
        Gui::Label("nowhere");
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Gui::Label"), std::string::npos);
    }
}

}  // namespace
}  // namespace mm
