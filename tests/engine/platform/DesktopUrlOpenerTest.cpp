#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/DesktopUrlOpener.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

// An opener that writes how many arguments it got and each of them, one a line.
class RecordingOpener {
public:
    RecordingOpener() {
        std::ofstream script(Script());
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (_folder.Path() / "out").string()
               << ".tmp'\nmv '" << (_folder.Path() / "out").string() << ".tmp' '"
               << (_folder.Path() / "out").string() << "'\n";
        script.close();
        std::filesystem::permissions(Script(), std::filesystem::perms::owner_all);
    }

    std::filesystem::path Script() const { return _folder.Path() / "opener"; }

    // What the opener wrote, waited for (it runs on its own).
    std::string Output() const {
        const auto file = _folder.Path() / "out";
        for (int tries = 0; tries < 1000 && !std::filesystem::exists(file); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    }

private:
    test::TemporaryDirectory _folder;
};

TEST(DesktopUrlOpenerTest, HandsAnHttpAddressToTheOpenerAsItsOneArgumentWithoutAShell) {
    RecordingOpener opener;
    DesktopUrlOpener urls(opener.Script().string());
    const std::string address = "https://example.com/privacy?a=1;touch${IFS}x&b='$(id)'";
    test::LogRecorder log;
    ASSERT_TRUE(urls.OpenUrl(address));
    EXPECT_EQ(opener.Output(), "1\n" + address + "\n");
    EXPECT_TRUE(log.Contains(LogKind::Info, "opening https://example.com"));
    EXPECT_FALSE(log.Contains(LogKind::Info, "privacy")) << "the log names the server only";
}

TEST(DesktopUrlOpenerTest, RefusesEverythingButAbsoluteHttpAndHttpsAddresses) {
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"http://example.com", true},
        {"HTTPS://Example.com/a/b#c", true},
        {"https://user:secret@example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/file", false},
        {"https://", false},
        {"example.com", false},
        {"", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nsecond", false},
        {"--help https://example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopUrlOpener::IsOpenable(c.address), c.openable) << c.address;
    }
    test::LogRecorder log;
    DesktopUrlOpener urls("/nonexistent/opener");
    EXPECT_FALSE(urls.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogKind::Warning, "refused an address with scheme \"file\""));
    EXPECT_FALSE(urls.OpenUrl("https://example.com"));
    EXPECT_TRUE(log.Contains(LogKind::Error, "cannot start \"/nonexistent/opener\""));
}

}  // namespace
}  // namespace mm
