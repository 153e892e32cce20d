#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/VendorList.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// Runs the game as a player would: the real executable, under Xvfb when it is installed and on
// SDL's offscreen driver otherwise, with the GL version pinned so nothing newer slips in.
class RunExecutableTest : public ::testing::Test {
protected:
    // Each run keeps its data (save file, settings, log) in the test's folder, not the user's.
    int Run(const std::string& arguments) const {
        const bool xvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
        const std::string display =
            xvfb ? "xvfb-run -a -s '-screen 0 1280x1024x24' " : "SDL_VIDEODRIVER=offscreen ";
        const std::string command =
            "MESA_GL_VERSION_OVERRIDE=3.3 "
            "MESA_GLSL_VERSION_OVERRIDE=330 " +
            display + MM_EXECUTABLE + " --data-dir " + (_folder / "data").string() + " " +
            arguments + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Shot() const { return (_folder / "shot.png").string(); }

    std::string Log() const {
        std::ifstream in(_folder / "data" / "Player.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Its own folder: the same test may run in another build tree at the same time.
    test::TemporaryDirectory _directory;
    const std::filesystem::path& _folder = _directory.Path();
    // The game starts in the home scene, which asks whether consent is needed.
    test::VendorList _vendorList;

    void SetUp() override { _vendorList.WriteRemoteConfig(_folder / "data"); }
};

struct PngSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PngSize&) const = default;
};

PngSize SizeOf(const std::string& file) {
    PngSize size;
    int channels = 0;
    if (stbi_info(file.c_str(), &size.Width, &size.Height, &channels) == 0) {
        return {};
    }
    return size;
}

TEST_F(RunExecutableTest, WindowedRunWritesTheLastFrameAtTheWindowSize) {
    const std::vector<std::pair<std::string, PngSize>> cases = {
        {"--frames 5", {540, 960}},
        {"--window 320x200 --seconds 0.2", {320, 200}},
    };
    for (const auto& [arguments, size] : cases) {
        std::filesystem::remove(Shot());
        ASSERT_EQ(Run(arguments + " --screenshot " + Shot()), 0) << arguments;
        EXPECT_EQ(SizeOf(Shot()), size) << arguments;
    }
}

// The home scene starts the ad layer once the consent is settled (outside the consent region, no
// question) and the banner loads; a development build has no adverts.
TEST_F(RunExecutableTest, TheBannerLoadsExceptInADevelopmentBuild) {
    ASSERT_EQ(Run("--headless --seconds 4"), 0);
    EXPECT_NE(Log().find("RelayAd: Banner: Loaded"), std::string::npos) << Log();
    std::filesystem::remove(_folder / "data" / "Player.log");
    ASSERT_EQ(Run("--headless --seconds 4 --dev"), 0);
    EXPECT_EQ(Log().find("RelayAd"), std::string::npos) << Log();
}

TEST_F(RunExecutableTest, HeadlessRunWritesNoPicture) {
    EXPECT_EQ(Run("--headless --frames 30 --screenshot " + Shot()), 0);
    EXPECT_FALSE(std::filesystem::exists(Shot()));
}

TEST_F(RunExecutableTest, ScriptedF11GoesFullScreen) {
    const std::string script = (_folder / "keys.txt").string();
    std::ofstream(script) << "0 key f11\n";
    ASSERT_EQ(Run("--input-script " + script + " --frames 20 --screenshot " + Shot()), 0);
    EXPECT_EQ(SizeOf(Shot()), (PngSize{1280, 1024}));
}

// A line that cannot be read stops the game before it starts; a wait that outlasts its timeout,
// once the timeout has passed on the game's clock.
TEST_F(RunExecutableTest, AScriptThatCannotBeReadOrWaitsInVainStopsWithStatusTwoNamingTheLine) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"0 tap 1 1\n0.5 lift 0\n", ":2: unknown action \"lift\""},
        {"0 tap 1 1\n0.5 tap-on Nowhere 0.5\n", ":2: no \"Nowhere\" could be tapped within 0.5 s"},
    };
    for (const auto& c : cases) {
        const std::string script = (_folder / "touches.txt").string();
        std::ofstream(script) << c.script;
        const std::string output = (_folder / "output.txt").string();
        const std::string command = std::string(MM_EXECUTABLE) + " --headless --data-dir " +
                                    (_folder / "data").string() + " --input-script " + script +
                                    " --seconds 5 2> " + output;
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.script;
        std::ifstream read(output);
        const std::string text((std::istreambuf_iterator<char>(read)), {});
        EXPECT_NE(text.find(script + c.message), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace mm
