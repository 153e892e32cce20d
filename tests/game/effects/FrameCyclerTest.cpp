/*
 * Checks that a FrameCycler derives its sprite from the time alone, first through FrameAt and then
 * through a running loop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Texture2D.h"
#include "game/effects/FrameCycler.h"

namespace mm::game {
namespace {

TEST(FrameCyclerTest, ShowsFrameZeroAtTheStartOfEveryWholeSecond) {
    HeadlessRunner runner{0.125};
    auto& object = SceneObject::Create("Spinner");
    auto& image = object.AddComponent<Image>();
    auto& cycler = object.AddComponent<FrameCycler>();
    for (int i = 0; i < 24; ++i) {
        cycler.Frames.push_back(std::make_shared<Sprite>(std::make_shared<Texture2D>(1, 1)));
    }
    for (float second : {0.0f, 1.0f, 2.0f, 7.0f}) {
        EXPECT_EQ(cycler.FrameAt(second), 0) << second;
    }
    // The frame is time times FPS, cut and wrapped at 24 sprites. At 24 a second, 1.5 s is frame
    // 36, shown as 12, and 0.99 s gives 23.76, so 23.
    EXPECT_EQ(cycler.FrameAt(1.5f), 12);
    EXPECT_EQ(cycler.FrameAt(0.99f), 23);
    cycler.FPS = 12;
    EXPECT_EQ(cycler.FrameAt(1.5f), 18);

    runner.Step(4);  // 0.5 s of real time at 12 frames a second: frame 6
    EXPECT_EQ(image.GetSprite(), cycler.Frames[6]);
}

}  // namespace
}  // namespace mm::game
