#pragma once

namespace mm {

// The surface the game is shown on: a window on the desktop, the screen on a phone, a fixed
// size when headless.
class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Hertz; 0 when unknown.
    virtual int RefreshRate() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    // Seconds without input before the device may dim; Screen::NeverSleep keeps it awake,
    // Screen::SystemSetting leaves it to the system.
    virtual void SetSleepTimeout(int seconds) = 0;
};

}  // namespace mm
