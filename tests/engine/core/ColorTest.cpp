/*
 * Checks the float colour and its byte form: conversion between them, interpolation, gamma and
 * linear light, hue-saturation-value and text. The byte conversion rounds while byte interpolation
 * truncates, so the two have separate expectations. Comparisons are exact where clamping or bytes
 * make them so, and otherwise allow a small error per component.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace mm {
namespace {

void ExpectNear(const Color& actual, const Color& expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, eps) << actual << " vs " << expected;
    EXPECT_NEAR(actual.g, expected.g, eps) << actual << " vs " << expected;
    EXPECT_NEAR(actual.b, expected.b, eps) << actual << " vs " << expected;
    EXPECT_NEAR(actual.a, expected.a, eps) << actual << " vs " << expected;
}

TEST(ColorTest, Color32RoundsClampedComponents) {
    struct Case {
        float component;
        int byte;
    };
    // The close pairs sit on either side of a rounding step: 0.998 * 255 = 254.49 gives 254 and
    // 0.999 * 255 = 254.75 gives 255; likewise 0.0019 gives 0.48 and 0.002 gives 0.51.
    const Case cases[] = {
        {0.0f, 0},  {1.0f, 255},   {-0.2f, 0},    {1.7f, 255},  {0.5f, 128},
        {0.2f, 51}, {0.998f, 254}, {0.999f, 255}, {0.0019f, 0}, {0.002f, 1},
    };
    for (const Case& c : cases) {
        const Color32 color{Color(c.component, 0, 0, c.component)};
        EXPECT_EQ(color.r, c.byte) << c.component;
        EXPECT_EQ(color.a, c.byte) << c.component;
    }
}

TEST(ColorTest, Color32SurvivesTheRoundTripThroughColor) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto v = static_cast<uint8_t>(byte);
        // Green differs from the other channels for each byte, because 255 is odd, so mixing it up
        // with another would show.
        const Color32 c{v, static_cast<uint8_t>(255 - v), v, v};
        EXPECT_EQ(Color32(c.ToColor()), c) << byte;
    }
    ExpectNear(Color32(255, 0, 51, 128).ToColor(), {1.0f, 0.0f, 0.2f, 128.0f / 255.0f});
}

TEST(ColorTest, LerpClampsItsFactor) {
    const Color from{0.0f, 0.2f, 1.0f, 0.0f};
    const Color to{1.0f, 0.6f, 0.0f, 1.0f};
    ExpectNear(Color::Lerp(from, to, 0.25f), {0.25f, 0.3f, 0.75f, 0.25f});
    EXPECT_EQ(Color::Lerp(from, to, 4.0f), to);
    EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
    // Neither the factor nor the result is clamped: green is 0.2 + 2 * 0.4 = 1, and blue is 1 - 2
    // * 1 = -1.
    ExpectNear(Color::LerpUnclamped(from, to, 2.0f), {2.0f, 1.0f, -1.0f, 2.0f});

    const Color32 black{0, 0, 0, 0};
    const Color32 white{255, 255, 255, 255};
    // Truncated, not rounded: half of 255 is 127.
    EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp(black, white, 3.0f), white);
    EXPECT_EQ(Color32::Lerp(white, black, -1.0f), white);
}

TEST(ColorTest, GammaAndLinearKeepAlpha) {
    const Color c{0.5f, 0.02f, 1.0f, 0.3f};
    // 0.5 falls on the power part of the sRGB curve and 0.02 on the straight part near black,
    // which is a division by 12.92. Alpha stays 0.3.
    ExpectNear(c.linear(), {0.214041f, 0.02f / 12.92f, 1.0f, 0.3f});
    ExpectNear(c.linear().gamma(), c);
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
}

TEST(ColorTest, HsvConversions) {
    // Hue is a fraction of a full turn, so 1/3 is green's 120 degrees.
    struct Case {
        Color rgb;
        float h;
        float s;
        float v;
    };
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {{1.0f, 1.0f, 0.0f}, 1.0f / 6.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f},
        {{0.2f, 0.4f, 0.4f}, 0.5f, 0.5f, 0.4f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // -1 lies outside the expected ranges, so an output that is not written fails the check.
        float h = -1;
        float s = -1;
        float v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
        // The way back works for grey and black too, where hue has no influence.
        ExpectNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
    // Hue wraps.
    ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
    // -1/6 wraps to 5/6, the hue of magenta in the table.
    ExpectNear(Color::HSVToRGB(-1.0f / 6.0f, 1.0f, 1.0f), Color::magenta());
}

TEST(ColorTest, TextForm) {
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
}

}  // namespace
}  // namespace mm
