#pragma once

namespace mm {

// Vertical metrics of a font at one pixel size, in pixels: ascent above the baseline, descent
// below it (positive), and the distance between the baselines of two lines.
struct FontMetrics {
    float Ascent = 0.0f;
    float Descent = 0.0f;
    float LineHeight = 0.0f;
};

}  // namespace mm
