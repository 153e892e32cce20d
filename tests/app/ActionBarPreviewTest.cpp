#include <gtest/gtest.h>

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

// The executable, headless on the default 540 × 960 screen: the dialog over the action bar is
// answered "NO", the bar's return button asks again and that question is answered "YES".
TEST(ActionBarPreviewTest, TheDialogIsAnsweredAndTheReturnButtonAsksAgain) {
    test::TemporaryDirectory folder;
    const auto script = folder.Path() / "taps.txt";
    std::ofstream(script) << "1.0 tap 366 447\n"   // NO
                             "1.6 tap 53 908\n"    // the return button
                             "2.2 tap 173 447\n";  // YES
    const auto log = folder.Path() / "log.txt";
    const std::string command = std::string(MM_EXECUTABLE) +
                                " --scene ActionBarPreview --headless --seconds 3 --data-dir '" +
                                folder.Path().string() + "' --input-script '" + script.string() +
                                "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(log);
    const std::string output = Read(log);
    const std::size_t no = output.find("ActionBarPreview: the answer was NO");
    const std::size_t yes = output.find("ActionBarPreview: the answer was YES");
    ASSERT_NE(no, std::string::npos) << output;
    ASSERT_NE(yes, std::string::npos) << output;
    EXPECT_LT(no, yes);
    EXPECT_EQ(output.find("[exception]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}

}  // namespace
}  // namespace mm
