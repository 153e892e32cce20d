#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"

extern char** environ;

namespace mm {
namespace {

using namespace std::chrono_literals;

// Long enough for any start-up under the sanitizers; only a fault ever waits this long.
constexpr auto PatienceForAFault = 60s;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The executable, started with its data in a folder of the test and its output in a file there.
class StartAndStopTest : public ::testing::Test {
protected:
    std::filesystem::path Data() const { return _folder.Path() / "data"; }
    std::filesystem::path Output() const { return _folder.Path() / "output.txt"; }

    // The exit status; -1 when the run had to be ended from outside.
    int Run(const std::string& arguments, bool windowed = false) const {
        const bool xvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
        const std::string display =
            !windowed ? ""
            : xvfb ? "MESA_GL_VERSION_OVERRIDE=3.3 MESA_GLSL_VERSION_OVERRIDE=330 xvfb-run -a -s "
                     "'-screen 0 1280x1024x24' "
                   : "SDL_VIDEODRIVER=offscreen ";
        const std::string command =
            display + "timeout -s KILL " + std::to_string(PatienceForAFault.count()) + " " +
            MM_EXECUTABLE + (windowed ? "" : " --headless") + " --device-id test --data-dir '" +
            Data().string() + "' " + arguments + " > '" + Output().string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) != 137 ? WEXITSTATUS(status) : -1;
    }

    test::TemporaryDirectory _folder;
};

// --game-seconds ends every scene, not only those with a run.
TEST_F(StartAndStopTest, GameSecondsEndEveryScene) {
    for (const char* scene : {"", "--scene Demo", "--scene LabyrinthPreview"}) {
        EXPECT_EQ(Run(std::string("--game-seconds 1 ") + scene), 0) << scene << "\n"
                                                                    << Read(Output());
    }
}

// A FIFO in place of the remote settings kept the start-up waiting for good, where no signal
// could end it. Now a signal at the start-up ends the game as a quit does: status 0, the save
// file written, the services' complaints in the log file.
TEST_F(StartAndStopTest, ASignalAtTheStartUpEndsTheGameAsAQuitDoes) {
    std::filesystem::create_directories(Data());
    const test::TestFifo fifo(Data() / "remote-config.json");
    const std::string data = Data().string();
    std::vector<std::string> words = {MM_EXECUTABLE, "--headless", "--device-id",
                                      "test",        "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, Output().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t game = 0;
    const int spawned = posix_spawn(&game, MM_EXECUTABLE, &output, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&output);
    ASSERT_EQ(spawned, 0);

    // The log file opens first of all.
    const auto deadline = std::chrono::steady_clock::now() + PatienceForAFault;
    while (!std::filesystem::exists(Data() / "Player.log") &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ::kill(game, SIGTERM);
    std::optional<int> status;
    while (!status && std::chrono::steady_clock::now() < deadline + PatienceForAFault) {
        int raw = 0;
        if (::waitpid(game, &raw, WNOHANG) == game) {
            status = raw;
        }
        std::this_thread::sleep_for(10ms);
    }
    if (!status) {
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        FAIL() << "the game did not end on SIGTERM";
    }
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_TRUE(std::filesystem::exists(Data() / "local.dat"));
    EXPECT_NE(Read(Data() / "Player.log").find("remote-config.json: not a regular file but a FIFO"),
              std::string::npos)
        << Read(Data() / "Player.log");
}

// The log file opens before the services start: what they find wrong at start is in it.
TEST_F(StartAndStopTest, TheServicesComplaintsAtTheStartAreInTheLogFile) {
    std::filesystem::create_directories(Data());
    std::ofstream(Data() / "remote-config.json") << "{\"RunPrice\": ";
    std::ofstream(Data() / "settings.sqlite") << std::string(4096, 'x');
    ASSERT_EQ(Run("--frames 3"), 0) << Read(Output());
    const std::string log = Read(Data() / "Player.log");
    EXPECT_NE(log.find("RemoteConfig: ignored the overrides file"), std::string::npos) << log;
    EXPECT_NE(log.find("damaged database moved aside"), std::string::npos) << log;
}

// An assets folder of links to the game's own, with one template file written anew.
class AssetsWithTemplate {
public:
    AssetsWithTemplate(const std::filesystem::path& root, const std::filesystem::path& relative,
                       const std::string& content)
        : _root(root) {
        std::filesystem::path original = MM_ASSETS;
        std::filesystem::path copy = root;
        for (const auto& part : relative.parent_path()) {
            LinkAllBut(original, copy, part);
            original /= part;
            copy /= part;
        }
        LinkAllBut(original, copy, relative.filename());
        std::ofstream(root / relative) << content;
    }

    std::string Option() const { return "--assets '" + _root.string() + "'"; }

private:
    static void LinkAllBut(const std::filesystem::path& original, const std::filesystem::path& copy,
                           const std::filesystem::path& except) {
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(original)) {
            if (entry.path().filename() != except) {
                std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
            }
        }
    }

    std::filesystem::path _root;
};

// A damaged template used to leave every run unable to start, silently, with status 0. Now the
// game ends with status 1 and says which file and which field, in the console and the log file.
TEST_F(StartAndStopTest, ADamagedTemplateEndsTheGameNamingTheFileAndTheField) {
    const std::string cheese = Read(std::filesystem::path(MM_ASSETS) / "Models/Coins/Cheese.json");
    // The trigger's radius is the template's only "radius".
    const std::string field = "\"radius\": ";
    const std::size_t radius = cheese.find(field) + field.size();
    std::string badRadius = cheese;
    badRadius.replace(radius, cheese.find_first_of(",}", radius) - radius, "\"big\"");
    const struct {
        std::string content;
        std::string message;
    } cases[] = {
        {cheese.substr(0, cheese.size() / 2),
         "the game cannot start: Models/Coins/Cheese.json: the file is not valid JSON"},
        {badRadius,
         "the game cannot start: Models/Coins/Cheese.json: object \"Cheese\": field "
         "\"SphereCollider.radius\""},
    };
    for (const auto& c : cases) {
        const test::TemporaryDirectory root;
        const AssetsWithTemplate assets(root.Path(), "Models/Coins/Cheese.json", c.content);
        EXPECT_EQ(Run(assets.Option() + " --scene RunSandbox --autoplay --game-seconds 5"), 1);
        EXPECT_NE(Read(Output()).find(c.message), std::string::npos) << Read(Output());
        EXPECT_NE(Read(Data() / "Player.log").find(c.message), std::string::npos);
    }
}

// In the window, the reason is shown in place of the scene: light text over the background.
TEST_F(StartAndStopTest, TheWindowShowsWhyTheGameCannotStart) {
    const test::TemporaryDirectory root;
    const AssetsWithTemplate assets(root.Path(), "Models/Coins/Cheese.json", "{");
    const std::string shot = (_folder.Path() / "shot.png").string();
    ASSERT_EQ(
        Run(assets.Option() + " --scene RunSandbox --frames 3 --screenshot '" + shot + "'", true),
        1)
        << Read(Output());
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    int light = 0;
    for (int i = 0; i < width * height; ++i) {
        light += pixels[i * 4] > 200 && pixels[i * 4 + 1] > 200 && pixels[i * 4 + 2] > 200;
    }
    stbi_image_free(pixels);
    EXPECT_GT(light, 500) << "no text in the window";
}

}  // namespace
}  // namespace mm
