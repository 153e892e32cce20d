/*
 * Checks what Screen reports through an InputSystem that stands between it and a display. The size
 * and the full screen state are taken over when the system is added and again at each step, so a
 * change to the display shows only after the next step. The sleep timeout takes effect at once.
 * Without an engine, Screen falls back to defaults.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/input/Screen.h"
#include "engine/loop/HeadlessRunner.h"

namespace mm {
namespace {

TEST(ScreenTest, OrientationFollowsTheAspect) {
    // A square counts as neither portrait nor landscape, and neither does an empty screen.
    const std::vector<std::tuple<int, int, ScreenOrientation>> cases = {
        {540, 960, ScreenOrientation::Portrait},
        {960, 540, ScreenOrientation::LandscapeLeft},
        {800, 800, ScreenOrientation::Unknown},
        {0, 0, ScreenOrientation::Unknown},
    };
    for (const auto& [width, height, orientation] : cases) {
        EXPECT_EQ(Screen::OrientationOf(width, height), orientation) << width << " x " << height;
    }
}

TEST(ScreenTest, ReadsTheDisplayOncePerFrame) {
    NullDisplay display(540, 960);
    HeadlessRunner runner;
    // There is no input backend here; the system only serves the display.
    runner.GetEngine().AddSystem(std::make_unique<InputSystem>(nullptr, display));
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{540, 960, 60}));

    display.Resize(1920, 1080);
    Screen::SetFullScreen(true);
    EXPECT_EQ(Screen::Width(), 540) << "a frame sees one size throughout";
    EXPECT_FALSE(Screen::FullScreen());
    runner.Step();
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::FullScreen());

    Screen::SetSleepTimeout(Screen::NeverSleep);
    // No step lies in between: this setting goes straight to the display.
    EXPECT_EQ(display.SleepTimeout(), Screen::NeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
}

TEST(ScreenTest, WithoutAnInputSystemThereIsNoScreenAndNoInput) {
    EXPECT_EQ(Screen::CurrentResolution(), Resolution{});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Unknown);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::SystemSetting);
}

}  // namespace
}  // namespace mm
