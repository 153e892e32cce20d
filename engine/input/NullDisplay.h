#pragma once

#include "engine/input/IDisplay.h"

namespace mm {

// A display of fixed size that only remembers what it is asked: headless runs and tests.
class NullDisplay final : public IDisplay {
public:
    NullDisplay(int width, int height);

    int PixelWidth() const override { return _width; }
    int PixelHeight() const override { return _height; }
    int RefreshRate() const override { return 60; }
    bool IsFullScreen() const override { return _fullScreen; }
    void SetFullScreen(bool fullScreen) override { _fullScreen = fullScreen; }
    void SetSleepTimeout(int seconds) override { _sleepTimeout = seconds; }

    // Stands in for a rotated device or a resized window.
    void Resize(int width, int height);
    int SleepTimeout() const { return _sleepTimeout; }

private:
    int _width;
    int _height;
    bool _fullScreen = false;
    int _sleepTimeout = 0;
};

}  // namespace mm
