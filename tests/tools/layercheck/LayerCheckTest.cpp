/*
 * Runs the layer checker as a separate process on small repositories written to a temporary
 * directory, and compares its exit status and standard output with exact expectations. Each case
 * copies one clean tree, changes it and hands it to Check, which writes the files, builds a shell
 * command and returns the status with the printed lines. The cases expect 0 for a clean tree, 1
 * with one line for each break, and 2 with nothing on standard output when the call or the CMake
 * file cannot be used. Expected lines carry line numbers, so adding or removing a line in the
 * clean tree's texts can shift them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

using Files = std::map<std::string, std::string>;

// A small repository that keeps every rule: two engine libraries (one of two folders), two game
// libraries above them, a test of the upper one with a shared fixture header, and an executable in
// app/.
const Files kCleanTree = {
    {"CMakeLists.txt",
     "mm_module(engine_core engine/core Threads::Threads)\n"
     "mm_module(engine_scene \"engine/scene;engine/loop\" engine_core)  # objects\n"
     "mm_module(game_base game/base engine_scene)\n"
     "mm_module(game_top \"game/top\"\n"
     "          game_base)\n"
     "mm_tests(game_top_tests tests/game/top game_top GTest::gtest)\n"
     "mm_tests(game_base_tests tests/game/base game_base)\n"
     "add_subdirectory(app)\n"},
    {"app/CMakeLists.txt",
     "add_executable(game main.cpp Setup.cpp)\n"
     "if(TARGET game)\n"
     "    target_link_libraries(game PRIVATE game_top)\n"
     "endif()\n"},
    {"app/main.cpp", "#include \"app/Setup.h\"\n#include \"game/top/Top.h\"\n"},
    {"app/Setup.h", "struct Options {};\n"},
    {"app/Setup.cpp", "#include \"Setup.h\"\n"},
    {"engine/core/Math.h", "#include <cmath>\n"},
    {"engine/scene/Component.h",
     "#include \"engine/core/Math.h\"\nclass Component {};\nenum class Kind : int { A };\n"},
    {"engine/loop/Engine.h", "#include \"engine/scene/Component.h\"\n"},
    {"game/base/Base.h",
     "#include \"engine/scene/Component.h\"\n#include \"engine/loop/Engine.h\"\n"
     "class Mover : public Component {};\n"},
    {"game/base/Base.cpp", "#include \"game/base/Base.h\"\n"},
    {"game/top/Top.h", "#include \"game/base/Base.h\"\n#include \"engine/core/Math.h\"\n"},
    {"tests/support/Fixture.h", "#include \"game/base/Base.h\"\n"},
    {"tests/game/top/TopTest.cpp",
     "#include \"game/top/Top.h\"\n#include \"tests/support/Fixture.h\"\n#include "
     "\"app/Setup.h\"\n"},
    {"tests/game/base/BaseTest.cpp", "#include \"tests/support/Fixture.h\"\n"},
    // A build tree inside the repository is not read.
    {"build/release/CMakeCache.txt", ""},
    {"build/release/copy/Copy.h", "#include \"game/top/Top.h\"\n"},
    {"engine/core/build/CMakeCache.txt", ""},
    {"engine/core/build/Generated.h", "#include \"game/top/Top.h\"\n"},
};

// One row of the table. Change edits a fresh copy of the clean tree, Arguments go before the
// repository's path on the command line, and Output must match in number, text and order of lines.
struct Case {
    const char* Name;
    std::function<void(Files&)> Change;
    std::vector<std::string> Arguments;
    int Status;
    std::vector<std::string> Output;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const Case& rule, std::ostream* out) {
    *out << rule.Name;
}

// A file that cannot be opened gives an empty string, not an error.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the end adds no empty line: "a\nb\n" gives two lines, and empty text gives none,
// which equals the {} of the cases that expect no output.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// GoogleTest builds a new fixture for each case, so every case gets its own temporary directory
// and sees no files of another.
class LayerCheckTest : public ::testing::TestWithParam<Case> {
protected:
    // Writes the tree and runs the checker on it; the exit status and what it printed.
    std::pair<int, std::vector<std::string>> Check(const Files& files,
                                                   const std::vector<std::string>& arguments) {
        // The tree gets a folder of its own, so that output.txt, written beside it, is not part of
        // what the checker reads.
        const auto root = _directory.Path() / "repo";
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((root / path).parent_path());
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before the checker starts.
            std::ofstream(root / path) << text;
        }
        std::string command = MM_LAYERCHECK;
        for (const std::string& argument : arguments) {
            // Goes to the shell unquoted, so an argument has to be a single plain word.
            command += " " + argument;
        }
        const auto output = _directory.Path() / "output.txt";
        // Error messages are dropped here; a case can only expect what goes to standard output.
        command += " '" + root.string() + "' > '" + output.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, which holds an exit code only after a normal exit.
        // The -1 equals no Status in the table, so any other end fails the case.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lines(Text(output))};
    }

private:
    test::TemporaryDirectory _directory;
};

TEST_P(LayerCheckTest, ReportsEachBreakWithItsFileAndLine) {
    Files files = kCleanTree;
    GetParam().Change(files);
    const auto [status, output] = Check(files, GetParam().Arguments);
    // EXPECT, not ASSERT, so that a wrong status still shows the difference in output.
    EXPECT_EQ(status, GetParam().Status);
    EXPECT_EQ(output, GetParam().Output);
}

const std::string kLinks = "CMakeLists.txt";

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayerCheckTest,
    ::testing::Values(
        Case{"CleanTree", [](Files&) {}, {}, 0, {}},
        Case{"IncludeOfALibraryNotLinked",
             [](Files& f) { f["game/base/Base.cpp"] += "\n#include \"game/top/Top.h\"\n"; },
             {},
             1,
             {"game/base/Base.cpp:3: #include \"game/top/Top.h\" reaches game_top, which "
              "game_base does not link (CMakeLists.txt:3)"}},
        Case{"CycleOfLibraries",
             [](Files& f) {
                 f[kLinks] += "target_link_libraries(game_base PUBLIC game_top)\n";
                 // With the link above this include reaches a linked library, so the cycle is the
                 // only break expected.
                 f["game/base/Base.cpp"] += "#include \"game/top/Top.h\"\n";
             },
             {},
             1,
             {"CMakeLists.txt:3: the libraries depend on each other in a cycle: game_base -> "
              "game_top -> game_base"}},
        Case{"LinkMultiplicity",
             [](Files& f) {
                 f[kLinks] +=
                     "set_property(TARGET game_top PROPERTY\n"
                     "             LINK_INTERFACE_MULTIPLICITY 3)\n";
             },
             {},
             1,
             {"CMakeLists.txt:9: LINK_INTERFACE_MULTIPLICITY repeats links to hide a library "
              "cycle: break the cycle instead"}},
        Case{"EngineIncludesGame",
             [](Files& f) {
                 f["engine/scene/Component.h"] += "#include \"game/base/Base.h\"\n";
                 // Changed second but expected first: the expected order follows the paths, not
                 // the edits.
                 f["engine/core/Math.h"] += "#include \"app/Setup.h\"\n";
             },
             {},
             1,
             {"engine/core/Math.h:2: #include \"app/Setup.h\": engine/ never includes app/",
              "engine/scene/Component.h:4: #include \"game/base/Base.h\": engine/ never "
              "includes game/"}},
        Case{"EngineLinksGame",
             [](Files& f) { f[kLinks] += "target_link_libraries(engine_core PRIVATE game_top)\n"; },
             {},
             1,
             {"CMakeLists.txt:1: the engine library engine_core links the game library "
              "game_top: engine/ never uses game/",
              "CMakeLists.txt:1: the libraries depend on each other in a cycle: engine_core -> "
              "game_top -> game_base -> engine_scene -> engine_core"}},
        Case{"FixtureHeaderCheckedForEachTargetThatIncludesIt",
             [](Files& f) { f["tests/support/Fixture.h"] += "#include \"game/top/Top.h\"\n"; },
             {},
             1,
             {"tests/support/Fixture.h:2: #include \"game/top/Top.h\" reaches game_top, which "
              "game_base_tests does not link (CMakeLists.txt:7) (included through "
              "tests/game/base/BaseTest.cpp)"}},
        Case{"HeaderOfAnotherTest",
             [](Files& f) {
                 // This header lies in the folder of game_top_tests, which links game_top, so for
                 // that target its include is fine.
                 f["tests/game/top/TopSupport.h"] = "#include \"game/top/Top.h\"\n";
                 // Brings the header into game_base_tests, which links only game_base. The break
                 // is reported at the header's own include, with this file named as the way to it.
                 f["tests/game/base/BaseTest.cpp"] += "#include \"tests/game/top/TopSupport.h\"\n";
             },
             {},
             1,
             {"tests/game/top/TopSupport.h:1: #include \"game/top/Top.h\" reaches game_top, which "
              "game_base_tests does not link (CMakeLists.txt:7) (included through "
              "tests/game/base/BaseTest.cpp)"}},
        Case{"GameIncludesApp",
             [](Files& f) { f["game/top/Top.h"] += "#include \"app/Setup.h\"\n"; },
             {},
             1,
             {"game/top/Top.h:3: #include \"app/Setup.h\": game/ never includes app/"}},
        Case{"ComponentInApp",
             [](Files& f) {
                 f["app/Spinner.h"] =
                     "#include \"game/base/Base.h\"\n\nclass Spinner final\n"
                     "    : public game::Mover<int>, private Other {\n};\nstruct Plain : Options "
                     "{};\n";
             },
             {},
             1,
             {"app/Spinner.h:3: Spinner is a component: what acts in a scene belongs in game/, "
              "app/ only sets up and runs the engine"}},
        // The rules have no exceptions: an option is a wrong call.
        Case{"AnyOption", [](Files&) {}, {"--allow-app-components"}, 2, {}},
        Case{"NoCMakeFile", [](Files& f) { f.erase(kLinks); }, {}, 2, {}},
        Case{"UnclosedCommand",
             [](Files& f) { f[kLinks] += "mm_module(game_more game/more\n"; },
             {},
             2,
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace mm
