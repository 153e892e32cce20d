/*
 * Names the ways a screen can be turned, with Unknown as zero.
 */
#pragma once

namespace mm {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight
};

}  // namespace mm
