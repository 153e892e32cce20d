/*
 * Starts the built game as a child process with different options and checks its exit status, its
 * output and the log it leaves. Run waits for the game to end, so the command lines limit the
 * frames or the game time, or ask only for help. Output and data go to a temporary folder held by
 * the fixture, which googletest makes anew for each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/VendorList.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// The real executable, headless, with what it prints and the status it ends with.
class CommandLineTest : public ::testing::Test {
protected:
    // A status of -1 stands for a command that did not exit normally, and matches none of the
    // expected ones.
    struct Outcome {
        int Status = -1;
        std::string Output;
    };

    // Hands the line to a shell and waits for it. `arguments` goes in unquoted, so one string can
    // hold several options and must quote its own paths. Each call overwrites the output of the
    // one before.
    Outcome Run(const std::string& arguments) const {
        const auto output = _folder.Path() / "output.txt";
        // Leak checking is off so that a leak report cannot change the status under test.
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + MM_EXECUTABLE +
                                    " --headless --data-dir '" +
                                    (_folder.Path() / "data").string() + "' " + arguments + " > '" +
                                    output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        std::ostringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(text).str()};
    }

    // A log that is not there reads as an empty string.
    std::string Log() const {
        std::ifstream in(_folder.Path() / "data" / "Player.log");
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    }

    test::TemporaryDirectory _folder;
};

// Each reason is matched as a part of the output, so some stop short where a list or a quoted
// value follows. The seed 4294967296 is 2^32, one more than the greatest 32-bit value.
TEST_F(CommandLineTest, ABadValueOfAnyOptionPrintsTheUsageWithTheReasonAndEndsWithStatusTwo) {
    const struct {
        const char* Arguments;
        const char* Reason;
    } cases[] = {
        {"--frames", "--frames needs a value"},
        {"--frames -1", "--frames needs a number of at least 0, not \"-1\""},
        {"--window 300", "--window needs a size as WxH, not \"300\""},
        {"--seed 4294967296", "--seed needs a whole number from 0 to 4294967295, not "},
        {"--bounce", "unknown option \"--bounce\""},
        {"--scene Nope", "--scene: there is no scene \"Nope\" (there are "},
        {"--level 2", "--level needs STAGE:N, not \"2\""},
        {"--level 5:0",
         "--level: the level story has no stage \"5\" (it has 0 Forrest, 1 Cardboard)"},
        {"--level Cardboard:99",
         "--level: the stage \"Cardboard\" has no level 99 (it has 0 to 8)"},
        {"--milestone Z9", "--milestone: there is no milestone \"Z9\" (there are F0,"},
        {"--stats-json /nowhere/stats.json", "--stats-json: the folder \"/nowhere\" is not there"},
        {"--autoplay=genius", "--autoplay takes bot or oracle (--autoplay=oracle), not \"genius\""},
        {"--headless=yes", "unknown option \"--headless=yes\""},
        {"--assets /nowhere", "--assets: \"/nowhere\" is not a folder"},
        {"--scene Play --level 0:3",
         "--level: level 0:3 is not unlocked in the save file of the data directory"},
    };
    for (const auto& c : cases) {
        // A value taken by mistake would not make the run go on for ever.
        const Outcome outcome = Run(std::string("--frames 1 ") + c.Arguments);
        // 2 stands for a bad command line, as against 1 for a scene that cannot be read.
        EXPECT_EQ(outcome.Status, 2) << c.Arguments << "\n" << outcome.Output;
        EXPECT_NE(outcome.Output.find(std::string("mazemouse: ") + c.Reason), std::string::npos)
            << c.Arguments << "\n"
            << outcome.Output;
        EXPECT_NE(outcome.Output.find("usage: mazemouse [options]"), std::string::npos)
            << c.Arguments;
    }
}

// The run's figures name the milestone of the level played, the preview's log the milestone it
// builds.
TEST_F(CommandLineTest, TheLevelAndTheMilestoneNamedAreTheOnesPlayed) {
    const auto stats = _folder.Path() / "stats.json";
    const Outcome outcome =
        Run("--scene RunSandbox --autoplay --seed 1 --level Cardboard:3 --game-seconds 32 "
            "--stats-json '" +
            stats.string() + "'");
    ASSERT_EQ(outcome.Status, 0) << outcome.Output;
    std::ifstream in(stats);
    // The extra parentheses keep this from being parsed as a function declaration; `{}` is the
    // end-of-stream iterator.
    const std::string figures((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(figures.find("\"milestone\":\"M3\""), std::string::npos) << figures;
    // Cut off after the F, so that any milestone beginning with that letter fails the test.
    EXPECT_EQ(figures.find("\"milestone\":\"F"), std::string::npos) << figures;
    ASSERT_EQ(Run("--scene LabyrinthPreview --milestone M9 --frames 2").Status, 0);
    EXPECT_NE(Log().find("LabyrinthPreview: milestone M9"), std::string::npos) << Log();
}

// The scenes are the files there are: another assets folder has others.
TEST_F(CommandLineTest, HelpNamesTheScenesOfTheAssetsFolder) {
    const auto assets = _folder.Path() / "assets";
    std::filesystem::create_directories(assets / "Scenes");
    // The temporary streams close at the end of each statement, so the files are complete before
    // the game starts.
    std::ofstream(assets / "Scenes" / "Meadow.json") << R"({"roots": []})";
    std::ofstream(assets / "Scenes" / "Attic.json") << R"({"roots": []})";
    std::ofstream(assets / "Scenes" / "notes.txt") << "not a scene";
    const Outcome outcome = Run("--assets '" + assets.string() + "' --help");
    EXPECT_EQ(outcome.Status, 0);
    // Meadow was written first, so the names must come sorted; the line end right after them shows
    // that notes.txt is left out.
    EXPECT_NE(outcome.Output.find("Attic, Meadow\n"), std::string::npos) << outcome.Output;
}

// A scene file that cannot be read is a fault of the content: the game stops and says what is
// wrong where.
TEST_F(CommandLineTest, AStartSceneThatCannotBeReadStopsTheGame) {
    const auto assets = _folder.Path() / "assets";
    std::filesystem::create_directories(assets / "Scenes");
    // Well-formed JSON with a faulty component type, so that the message has to name the object
    // and the field.
    std::ofstream(assets / "Scenes" / "Broken.json")
        << R"({"roots": [{"name": "Sun", "components": [{"type": "Lamp"}]}]})";
    const Outcome outcome = Run("--assets '" + assets.string() + "' --scene Broken --frames 1");
    EXPECT_EQ(outcome.Status, 1) << outcome.Output;
    EXPECT_NE(
        outcome.Output.find("Scenes/Broken.json: object \"Sun\": field \"components[0].type\""),
        std::string::npos)
        << outcome.Output;
    EXPECT_NE(outcome.Output.find("--scene: the scene file \"Broken\" cannot be read"),
              std::string::npos)
        << outcome.Output;
}

// Every committed scene loads and plays its first frames headless without a fault in the log.
TEST_F(CommandLineTest, EveryCommittedSceneRunsWithoutFaults) {
    const test::VendorList vendorList;
    // Every entry of the folder is taken as a scene, so a new one is covered without a change
    // here.
    for (const auto& entry : std::filesystem::directory_iterator(MM_ASSETS "/Scenes")) {
        const std::string scene = entry.path().stem().string();
        // Cleared first so that the log holds only this scene's run. The remote configuration is
        // written afterwards, or it would be deleted too.
        std::filesystem::remove_all(_folder.Path() / "data");
        vendorList.WriteRemoteConfig(_folder.Path() / "data");
        const Outcome outcome = Run("--scene " + scene + " --frames 20");
        EXPECT_EQ(outcome.Status, 0) << scene << "\n" << outcome.Output;
        const std::string log = Log();
        EXPECT_EQ(log.find("[exception]"), std::string::npos) << scene << "\n" << log;
        EXPECT_EQ(log.find("[error]"), std::string::npos) << scene << "\n" << log;
    }
}

}  // namespace
}  // namespace mm
