/*
 * Draws canvas quads through a real OpenGL context and checks the pixels read back from the back
 * buffer. A test records rectangles, textures and text on the canvas; Draw then clears the screen,
 * submits the canvas's batch and copies the picture. The backend needs the context and the context
 * needs the window, so they are created in that order and released in reverse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Canvas2D.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/opengl/GlQuadBackend.h"
#include "engine/window/GlContext.h"
#include "engine/window/SdlWindow.h"

namespace mm {
namespace {

constexpr int Width = 320;
constexpr int Height = 240;

// A real GL context on SDL's offscreen driver, the screen cleared to black before each draw.
class GlQuadBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL and Mesa read these variables from the environment, so they must be set before the
        // window and context exist.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
        setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 1);
        _window = std::make_unique<SdlWindow>("Maze Mouse", Width, Height);
        _context = std::make_unique<GlContext>(_window->Native());
        _backend = std::make_unique<GlQuadBackend>(_context->IsEs());
        // Begun once per test: what a test records stays in the batch, and a second Draw submits
        // it again.
        _canvas.Begin(Width, Height);
    }

    void TearDown() override {
        _backend.reset();
        _context.reset();
        _window.reset();
    }

    // The picture after drawing the canvas, as (x, y) from the bottom-left.
    struct Picture {
        Rgba8Image Image;
        const std::uint8_t* At(int x, int y) const {
            // Image rows start at the top, so y is flipped: At(0, 0) reads row 239, which begins
            // at byte 239 * 320 * 4 = 305920. The pointer is good only while this Picture lives.
            return &Image.Pixels[(static_cast<std::size_t>(Height - 1 - y) * Width + x) * 4];
        }
    };

    Picture Draw() {
        _context->Clear(Color::black(), Width, Height);
        _backend->DrawQuads(_canvas.Batch(), Width, Height);
        return {_context->ReadBackBuffer(Width, Height)};
    }

    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<GlContext> _context;
    std::unique_ptr<GlQuadBackend> _backend;
    Canvas2D _canvas;
};

TEST_F(GlQuadBackendTest, WhiteTextLightsPixelsInsideItsBoxAndNoneOutside) {
    const std::shared_ptr<Font> font = Font::LoadDefault();
    ASSERT_NE(font, nullptr);
    const Vector2 topLeft(40, 150);
    _canvas.DrawText(*font, "Maze Mouse", 32, topLeft, Color::white());
    const Vector2 size = TextLayout::Measure(*font, "Maze Mouse", 32);
    // Text is placed by its top-left corner and y grows upwards, so the box's lower edge is 150
    // minus the measured height.
    const Rect box(topLeft.x, topLeft.y - size.y, size.x, size.y);
    const Picture picture = Draw();
    EXPECT_EQ(_backend->DrawCalls(), 1);
    int bright = 0;
    int strayLight = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const std::uint8_t red = picture.At(x, y)[0];
            // A pixel is judged by its centre, hence the added halves.
            if (box.Contains({x + 0.5f, y + 0.5f})) {
                bright += red > 200;
            } else {
                strayLight += red > 8;
            }
        }
    }
    EXPECT_GT(bright, 300);
    EXPECT_EQ(strayLight, 0);
}

TEST_F(GlQuadBackendTest, ColoursTexturesAndClipsReachTheScreen) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color32(255, 0, 0));
    texture->SetPixel(1, 0, Color32(0, 0, 255));
    _canvas.DrawRect({0, 0, 100, 100}, Color::green());
    // The two texels are stretched to 50 pixels each, with centres at x = 225 and 275. The samples
    // at 210 and 290 lie outside those centres, away from the middle where filtering could mix the
    // colours.
    _canvas.DrawTexture({200, 0, 100, 50}, texture);
    // The clip covers x from 0 to 50, half of the rect drawn next, so (25, 175) is painted and
    // (75, 175) is not.
    _canvas.PushClip({0, 150, 50, 50});
    _canvas.DrawRect({0, 150, 100, 50}, Color(1, 1, 1, 0.5f));
    _canvas.PopClip();
    const Picture picture = Draw();
    EXPECT_EQ(picture.At(50, 50)[1], 255);
    EXPECT_EQ(picture.At(50, 50)[0], 0);
    EXPECT_EQ(picture.At(110, 50)[1], 0) << "outside the rect stays clear";
    EXPECT_GT(picture.At(210, 25)[0], 200) << "the texture's left texel";
    EXPECT_GT(picture.At(290, 25)[2], 200) << "the texture's right texel";
    EXPECT_NEAR(picture.At(25, 175)[0], 128, 2) << "half-transparent white over black";
    EXPECT_EQ(picture.At(75, 175)[0], 0) << "scissored away";

    texture->SetPixel(0, 0, Color32(0, 255, 0));  // a new version is uploaded again
    // Nothing is recorded anew: the same batch and texture object are drawn again, so the green
    // can only come from the changed pixel.
    EXPECT_GT(Draw().At(210, 25)[1], 200);
}

}  // namespace
}  // namespace mm
