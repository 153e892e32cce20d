#pragma once

#include "engine/input/Resolution.h"
#include "engine/input/ScreenOrientation.h"

namespace mm {

// The screen the game is shown on, as read at the start of the frame. With no input system
// the size is 0 and the orientation unknown, and the setters do nothing.
class Screen {
public:
    // Sleep time-out values besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    // Derived from the aspect: taller than wide is portrait, wider than tall is landscape.
    static ScreenOrientation Orientation();
    static ScreenOrientation OrientationOf(int width, int height);
    static Resolution CurrentResolution();

    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);

    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace mm
