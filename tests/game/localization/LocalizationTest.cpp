/*
 * Tests the choice of a language file, its loading and the lookup of texts. The fixture installs
 * desktop services over a temporary folder, so a test writes a language file, runs the load as a
 * frame task on a small component and then looks texts up. The manager and the platform services
 * are shared by the whole process, so the fixture resets them around each test. Failed loads have
 * to end ready, with the keys themselves as texts and an error in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/HeadlessRunner.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/SceneObject.h"
#include "game/localization/LocalizationManager.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestFifo.h"

namespace mm::game {
namespace {

// The smallest useful language file. RUN gives LOS once it is loaded and RUN when it is not, so
// one lookup tells the two states apart.
constexpr std::string_view RunIsLos = R"({"Items": [{"Key": "RUN", "Value": "LOS"}]})";

struct FileCase {
    SystemLanguage language;
    const char* code;
    const char* file;
};

class LocalizationFileTable : public ::testing::TestWithParam<FileCase> {};

TEST_P(LocalizationFileTable, NamesTheFileOfTheLanguage) {
    EXPECT_EQ(Localization::FileNameFor(GetParam().language, GetParam().code), GetParam().file);
}

// The file name is not simply the code: Catalan shares the Spanish file, Japanese uses jp and
// Norwegian uses no. The code decides only when the language is Unknown. It is then put in lower
// case, so "HI" gives hi.json, and a code that is not two letters long, such as "fil" or "h",
// falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalizationFileTable,
    ::testing::Values(FileCase{SystemLanguage::Catalan, "ca", "es.json"},
                      FileCase{SystemLanguage::Spanish, "es", "es.json"},
                      FileCase{SystemLanguage::Japanese, "ja", "jp.json"},
                      FileCase{SystemLanguage::English, "en", "en.json"},
                      FileCase{SystemLanguage::German, "de", "de.json"},
                      FileCase{SystemLanguage::ChineseTraditional, "zh", "zh.json"},
                      FileCase{SystemLanguage::SerboCroatian, "sr", "hr.json"},
                      FileCase{SystemLanguage::Norwegian, "nb", "no.json"},
                      FileCase{SystemLanguage::Basque, "eu", "en.json"},
                      FileCase{SystemLanguage::Unknown, "HI", "hi.json"},
                      FileCase{SystemLanguage::Unknown, "ms", "ms.json"},
                      FileCase{SystemLanguage::Unknown, "fil", "en.json"},
                      FileCase{SystemLanguage::Unknown, "h", "en.json"},
                      // A language the platform knows is named by it, whatever the code.
                      FileCase{SystemLanguage::English, "hi", "en.json"}));

// An empty component, needed because a frame task has to be started on one.
class Loader : public Component {};

// The desktop platform services over a temporary folder, whose application data folder holds
// the language files a test writes.
class LocalizationTest : public ::testing::Test {
protected:
    // The manager outlives a single test, so texts loaded by an earlier one are cleared before
    // this one starts.
    LocalizationTest() { LocalizationManager::Reset(); }
    ~LocalizationTest() override {
        LocalizationManager::Reset();
        PlatformServices::Uninstall();
    }

    // Not part of the constructor, so that a test can pick its language or run with no platform at
    // all. It must be called before a test writes a file, because it creates the folder for them.
    void Install(std::optional<std::string> language) {
        PlatformOptions options;
        options.dataDirectory = _directory.Path() / "data";
        options.deviceId = "device-7";
        options.assetsDirectory = _directory.Path() / "assets";
        options.language = std::move(language);
        PlatformServices::Install(PlatformServices::CreateDesktop(options));
        std::filesystem::create_directories(AppData());
    }

    std::filesystem::path AppData() const {
        return _directory.Path() / "assets" / Files::ApplicationDataFolderName;
    }

    // Returns the full path, ready to be passed to Load. The stream is a temporary that closes at
    // the end of its statement, so the content is on disk before anything reads it.
    std::string Write(std::string_view name, std::string_view content) const {
        const std::filesystem::path path = AppData() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // The tests look at the result right after this call without stepping a frame, so they count
    // on the load being finished when it returns.
    void Load(FrameTask task) { _loader.StartFrameTask(std::move(task)); }
    void Load(const std::string& path) {
        Load(LocalizationManager::Instance().LoadLocalization(path));
    }

    test::TemporaryDirectory _directory;
    HeadlessRunner _runner;
    // Members are initialized in the order they are declared, so the scene object is created once
    // the runner exists.
    Loader& _loader = SceneObject::Create("Loader").AddComponent<Loader>();
};

TEST_F(LocalizationTest, LookupsGiveTheKeyUntilAFileIsLoaded) {
    Install("de");
    EXPECT_FALSE(LocalizationManager::IsReady());
    // Before any load the key comes back unchanged. As keys are the English texts, the game can
    // show them as they are.
    EXPECT_EQ(LocalizationManager::GetLocalizedText("YES"), "YES");

    const test::LogRecorder log;
    const std::string path = Write("de.json", RunIsLos);
    Load(path);
    EXPECT_TRUE(LocalizationManager::IsReady());
    EXPECT_EQ(LocalizationManager::GetLocalizedText("RUN"), "LOS");
    EXPECT_EQ(LocalizationManager::GetLocalizedText("YES"), "YES") << "no entry: English";
    EXPECT_EQ(LocalizationManager::Instance().UsedLocalizationFile(), path);
    EXPECT_TRUE(log.Contains(LogKind::Info, "Localization: " + path));
}

TEST_F(LocalizationTest, TheDeviceLanguageNamesTheFile) {
    // A full locale name is cut down to its language, here "ca", before it is used.
    Install("ca_ES.UTF-8");
    EXPECT_EQ(Localization::GetLanguageCode(), "ca");
    const test::LogRecorder log;
    EXPECT_EQ(Localization::GetLocalizationFile(SystemLanguage::Catalan),
              (AppData() / "es.json").string());
    EXPECT_TRUE(log.Contains(LogKind::Info, "SystemLanguage: Catalan, LanguageCode: ca"));

    Write("es.json", R"({"Items": [{"Key": "RUN", "Value": "CORRER"}]})");
    // Called without a path, the load works out the file from the device language, so Catalan ends
    // up reading es.json.
    Load(LocalizationManager::LoadLocalization());
    EXPECT_EQ(LocalizationManager::GetLocalizedText("RUN"), "CORRER");
}

TEST_F(LocalizationTest, WithoutThePlatformTheLanguageCodeSaysWhy) {
    // Nothing is installed in this test. The search starts and ends at position 0, so it checks
    // only that the text begins with "Error. ".
    EXPECT_EQ(Localization::GetLanguageCode().rfind("Error. ", 0), 0u);
}

TEST_F(LocalizationTest, ByteOrderMarkAndLineBreaksAreRead) {
    Install("de");
    // The first three bytes are the UTF-8 byte order mark, which has to be skipped before parsing.
    // Inside the raw string \n is a JSON escape that the parser turns into a line break, so the
    // lookup below uses real line breaks. The unknown Note member must not cause an error.
    Load(Write("de.json",
               "\xEF\xBB\xBF"
               R"({"Items": [{"Key": "A\n\nB?", "Value": "C\n\nD?",
                                                        "Note": "ignored"}]})"));
    EXPECT_EQ(LocalizationManager::GetLocalizedText("A\n\nB?"), "C\n\nD?");
}

TEST_F(LocalizationTest, AnAddressIsFetched) {
    Install("de");
    test::LocalHttpServer server;
    // Only the German file has a route, so the later request for the French one is answered with
    // an error status.
    server.Routes().Get("/de.json", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("\xEF\xBB\xBF" + std::string(RunIsLos), "application/json");
    });
    server.Start();
    Load(server.Url("/de.json"));
    EXPECT_EQ(LocalizationManager::GetLocalizedText("RUN"), "LOS");

    const test::LogRecorder log;
    Load(server.Url("/fr.json"));
    EXPECT_TRUE(LocalizationManager::IsReady());
    // The failed fetch also drops the German texts loaded before it: RUN gives its key again and
    // no longer LOS.
    EXPECT_EQ(LocalizationManager::GetLocalizedText("RUN"), "RUN");
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}

struct BrokenCase {
    const char* name;
    std::optional<std::string_view> content;  // none: no file at all
};

class BrokenLanguageFile : public LocalizationTest,
                           public ::testing::WithParamInterface<BrokenCase> {};

// The home scene waits until the texts are ready: a bad file must not keep it waiting, and it
// must not leave the texts of an earlier language half in place.
TEST_P(BrokenLanguageFile, IsLoggedAndLeavesTheTextsEnglishAndReady) {
    Install("de");
    // A good file goes in first. Without it, the checks below could not tell texts that were
    // cleared from texts that were never there.
    Load(Write("good.json", RunIsLos));
    ASSERT_EQ(LocalizationManager::GetLocalizedText("RUN"), "LOS");

    // No content means that no file is written and the path leads nowhere. An empty string is a
    // different case: the file exists but has no bytes.
    const std::string path = GetParam().content ? Write("de.json", *GetParam().content)
                                                : (AppData() / "missing.json").string();
    const test::LogRecorder log;
    Load(path);
    EXPECT_TRUE(LocalizationManager::IsReady());
    EXPECT_EQ(LocalizationManager::GetLocalizedText("RUN"), "RUN");
    // The path of the good file must be gone as well, since its texts are no longer in use.
    EXPECT_EQ(LocalizationManager::Instance().UsedLocalizationFile(), "");
    EXPECT_TRUE(log.Contains(LogKind::Error, path)) << GetParam().name;
}

// Member names are matched by case, so "items" counts as missing. In the NotUtf8 case the byte C3
// opens a two-byte character, but 28 cannot continue one. A repeated key spoils the whole file
// rather than letting one of the two values win. The names become part of the test names, so they
// contain letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLanguageFile,
    ::testing::Values(BrokenCase{"Missing", std::nullopt}, BrokenCase{"Empty", ""},
                      BrokenCase{"Truncated", R"({"Items": [{"Key": "RUN", )"},
                      BrokenCase{"NotUtf8",
                                 "{\"Items\": [{\"Key\": \"RUN\", \"Value\": \"L\xC3\x28S\"}]}"},
                      BrokenCase{"NoItems", R"({"items": []})"},
                      BrokenCase{"ItemsNotAList", R"({"Items": 3})"},
                      BrokenCase{"NotAnObject", R"([{"Key": "RUN", "Value": "LOS"}])"},
                      BrokenCase{"ItemWithoutValue", R"({"Items": [{"Key": "RUN"}]})"},
                      BrokenCase{"NumberValue", R"({"Items": [{"Key": "RUN", "Value": 7}]})"},
                      BrokenCase{"KeyTwice", R"({"Items": [{"Key": "RUN", "Value": "LOS"},
                                             {"Key": "RUN", "Value": "RENN"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused at once, saying why: a FIFO would keep the home scene waiting for good.
TEST_F(LocalizationTest, WhatIsNotARegularFileIsRefused) {
    Install("de");
    const std::filesystem::path file = AppData() / "de.json";
    for (const std::string kind : {"a directory", "a FIFO", "a device"}) {
        // Clears what the previous round left at this path, since each kind needs the name to be
        // free. For the symbolic link this removes the link and not the device behind it.
        std::filesystem::remove_all(file);
        // Declared outside the branch so that the FIFO lives until the end of the round and is
        // still there when the load looks at it.
        std::unique_ptr<test::TestFifo> fifo;
        if (kind == "a FIFO") {
            fifo = std::make_unique<test::TestFifo>(file);
        } else if (kind == "a device") {
            // The link has to be followed to see that a device lies behind it. Reading /dev/zero
            // would never reach an end, so the refusal must come before the first read.
            std::filesystem::create_symlink("/dev/zero", file);
        } else {
            std::filesystem::create_directories(file);
        }
        const test::LogRecorder log;
        Load(file.string());
        EXPECT_TRUE(LocalizationManager::IsReady()) << kind;
        // The recorder is new in each round, so exactly one error is expected per kind, and the
        // check below wants it to name what was found.
        EXPECT_EQ(log.Count(LogKind::Error), 1u) << kind;
        EXPECT_TRUE(log.Contains(LogKind::Error, "not a regular file but " + kind)) << kind;
    }
}

}  // namespace
}  // namespace mm::game
