#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The real executable in a window shows the interface demo; a scripted tap on the counting
// button is counted and brings in the dialog, whose white frame then covers the top. The window
// runs on the simulated clock, so the tap comes in frame 30 and the dialog has 90 frames to come
// in however slowly the machine draws them.
TEST(UiDemoTest, AScriptedTapIsCountedAndOpensTheDialog) {
    test::TemporaryDirectory folder;
    const auto script = folder.Path() / "tap.txt";
    // The button's centre on the default 540 × 960 window (the canvas at half scale).
    std::ofstream(script) << "0.5 tap 270 460\n";
    const auto shot = folder.Path() / "ui.png";
    const auto log = folder.Path() / "log.txt";
    const bool xvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
    const std::string display =
        xvfb ? "xvfb-run -a -s '-screen 0 1280x1024x24' " : "SDL_VIDEODRIVER=offscreen ";
    const std::string command =
        "MESA_GL_VERSION_OVERRIDE=3.3 "
        "MESA_GLSL_VERSION_OVERRIDE=330 " +
        display + MM_EXECUTABLE + " --scene UiDemo --simulated-clock --seconds 2 " +
        "--data-dir '" + folder.Path().string() + "' --input-script '" + script.string() +
        "' --screenshot '" + shot.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(log);
    EXPECT_NE(Read(log).find("UiDemo: the button was clicked 1 times"), std::string::npos)
        << Read(log);

    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(width, 540);
    const unsigned char* frame = pixels + (115 * width + 90) * 3;
    EXPECT_GT(frame[0], 230);
    EXPECT_GT(frame[1], 230);
    EXPECT_GT(frame[2], 230);
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace mm
