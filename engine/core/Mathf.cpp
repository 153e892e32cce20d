#include "engine/core/Mathf.h"

namespace mm {

namespace {

// A float outside the int range has no defined int conversion, so saturate instead.
int ToIntSaturated(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    // 2^31 as a float; int max itself is not representable.
    if (whole >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

}  // namespace

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::Round(float f) {
    const float lower = std::floor(f);
    // Exact: a float minus its floor never rounds.
    const float fraction = f - lower;
    if (fraction != 0.5f) {
        return fraction < 0.5f ? lower : lower + 1.0f;
    }
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(f));
}

int Mathf::RoundToInt(float f) {
    return ToIntSaturated(Round(f));
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) {
        return value / 12.92f;
    }
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) {
        return value * 12.92f;
    }
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace mm
