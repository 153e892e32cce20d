/*
 * Tests the SDL window, its GL context and the PNG writer against the real libraries. The fixture
 * opens a 54 by 96 window with a context for each test, and Push and Polled feed events through
 * SDL's own queue. One test follows pixels from the back buffer to a file and back, another
 * follows the background state through window events, and the last needs no window.
 */
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/loop/Application.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/window/GlContext.h"
#include "engine/window/PngFile.h"
#include "engine/window/SdlWindow.h"

namespace mm {
namespace {

// A real window and GL context on SDL's offscreen driver (EGL, no display server).
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variables come first because SDL picks its driver when video starts and Mesa reads
        // its overrides when it sets up GL.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("MESA_GL_VERSION_OVERRIDE", "3.3", 1);
        setenv("MESA_GLSL_VERSION_OVERRIDE", "330", 1);
        _window = std::make_unique<SdlWindow>("Maze Mouse", 54, 96);
        _context = std::make_unique<GlContext>(_window->Native());
    }

    void TearDown() override {
        // The context was made from the window's handle, so it goes first.
        _context.reset();
        _window.reset();
    }

    void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event event{};
        event.type = type;
        event.window.windowID = SDL_GetWindowID(_window->Native());
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }

    // Empties the queue and returns how many events reached the callback.
    int Polled() {
        int count = 0;
        _window->PollEvents([&count](const SDL_Event&) { ++count; });
        return count;
    }

    // The quit request that the window passes on belongs to the running engine.
    HeadlessRunner _runner;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<GlContext> _context;
};

TEST_F(SdlWindowTest, BackBufferReadsTopRowFirstAndSurvivesAPngRoundTrip) {
    EXPECT_EQ(_window->PixelWidth(), 54);
    EXPECT_EQ(_window->PixelHeight(), 96);
    _context->Clear(Color(0, 0, 1), 54, 96);
    // glClear respects the scissor box, so the red covers only the top band and the blue stays
    // below it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 86, 54, 10);  // the top ten rows in GL's bottom-up rows
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const Rgba8Image image = _context->ReadBackBuffer(54, 96);
    const auto pixel = [&image](int x, int y) {
        // Four bytes a pixel, rows without padding: (53, 95) starts at (95 * 54 + 53) * 4 = 20732,
        // the last pixel of 20736 bytes.
        const std::size_t at = (static_cast<std::size_t>(y) * image.Width + x) * 4;
        return std::vector<int>(image.Pixels.begin() + at, image.Pixels.begin() + at + 4);
    };
    // Rows left in GL's bottom-up order would give blue here.
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(53, 95), (std::vector<int>{0, 0, 255, 255}));

    const auto file = std::filesystem::temp_directory_path() / "mm-window-test" / "shot.png";
    // Removing the folder makes the writer create it, and no earlier shot can pass for this one.
    std::filesystem::remove_all(file.parent_path());
    ASSERT_TRUE(PngFile::Write(file, image));
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file stores, to match the layout of image.Pixels.
    stbi_uc* read = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 54);
    EXPECT_EQ(height, 96);
    EXPECT_TRUE(std::equal(image.Pixels.begin(), image.Pixels.end(), read));
    stbi_image_free(read);
    std::filesystem::remove_all(file.parent_path());
}

TEST_F(SdlWindowTest, FocusAndMinimisingMoveTheGameToAndFromTheBackground) {
    // Drains what opening the window queued, so that the counts below are exactly one.
    Polled();
    ASSERT_FALSE(_window->IsInBackground());
    // The steps build on each other. Focus gained while minimised leaves the game in the
    // background; only the restore brings it back.
    const std::vector<std::tuple<Uint8, bool>> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const auto& [windowEvent, background] : steps) {
        Push(SDL_WINDOWEVENT, windowEvent);
        EXPECT_EQ(Polled(), 1) << "every event goes on to input";
        EXPECT_EQ(_window->IsInBackground(), background) << int(windowEvent);
    }
    Push(SDL_QUIT);
    Polled();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(PngFileTest, UnwritablePlaceIsLoggedAndAnsweredFalse) {
    const Rgba8Image image{1, 1, {1, 2, 3, 4}};
    // The image is valid, so only the path can fail: folders cannot be created under /proc.
    EXPECT_FALSE(PngFile::Write("/proc/no-such-folder/shot.png", image));
    // Here the image is at fault: 2 by 2 pixels need 16 bytes and it holds 4.
    EXPECT_FALSE(PngFile::Write("/tmp/mm-bad.png", Rgba8Image{2, 2, {1, 2, 3, 4}}));
}

}  // namespace
}  // namespace mm
