/*
 * Checks the development tools at two levels. Tables of inputs and results cover the pure
 * functions that clean screenshot paths, stamp file names and lay out the frame time label. The
 * fixture then loads the tools through their template and plays key presses and taps into a GUI
 * world, one event per frame, reading the outcome from the components, the quality setting and the
 * stored settings. The last test calls the quality preference directly.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/SceneRenderingRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/effects/DebugText.h"
#include "game/effects/DevelopmentTools.h"
#include "game/effects/EffectsRegistration.h"
#include "game/effects/FpsDisplay.h"
#include "game/effects/QualityPreference.h"
#include "game/effects/Screenshot.h"
#include "game/effects/TestGui.h"
#include "tests/engine/render/GuiWorld.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::game {
namespace {

TEST(ScreenshotNamesTest, FoldersAndPrefixesLoseWhatIsInvalidOrLeadsOutOfTheDataDirectory) {
    // Slashes survive in a folder, while a colon, backslash, tab, angle bracket or bar each
    // becomes one underscore, so "C:\Temp" gives "C__Temp". A part that is exactly "." or ".."
    // turns into as many underscores, but "..hidden" only begins with dots and stays.
    const std::pair<const char*, const char*> paths[] = {
        {"Screenshots", "Screenshots"}, {"a/b", "a/b"},
        {"a<b>|c", "a_b__c"},           {"C:\\Temp", "C__Temp"},
        {"../../etc", "__/__/etc"},     {"a/./b/..", "a/_/b/__"},
        {"..hidden/x", "..hidden/x"},   {"tab\there", "tab_here"},
    };
    for (const auto& [path, safe] : paths) {
        EXPECT_EQ(Screenshot::GetSafePath(path), safe) << path;
    }
    // A file name is a single part, so the slash is replaced too. Here ".." may stay, because
    // FileName puts a time stamp behind the prefix and the result is no longer a parent folder.
    const std::pair<const char*, const char*> names[] = {
        {"screenshot", "screenshot"}, {"run/1", "run_1"}, {"a:b*c?", "a_b_c_"}, {"..", ".."}};
    for (const auto& [name, safe] : names) {
        EXPECT_EQ(Screenshot::GetSafeFilename(name), safe) << name;
    }
}

TEST(ScreenshotNamesTest, TheFileNameChangesOncePerSecond) {
    // The expected stamps are in UTC. Without a fixed zone they would depend on the machine, and
    // tzset makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    const system_clock::time_point noon = sys_days{2024y / 3 / 5} + hours(12) + minutes(7);
    // Fractions of a second are cut, not rounded: 999 ms later the name is still the same. Twelve
    // hours after 12:07 the date part moves on as well, to 240306.
    const std::pair<system_clock::time_point, const char*> cases[] = {
        {noon, "shot_240305_120700.png"},
        {noon + milliseconds(999), "shot_240305_120700.png"},
        {noon + seconds(1), "shot_240305_120701.png"},
        {noon + hours(12), "shot_240306_000700.png"},
    };
    for (const auto& [time, name] : cases) {
        EXPECT_EQ(Screenshot::FileName("shot", time), name);
    }
}

TEST(FpsDisplayTest, TheLabelsFontIsTwoHundredthsOfTheScreenCutToWholePixels) {
    // 1080 * 2 / 100 is 21.6 and is cut to 21. For 49 the result is 0.98, so the size is 0: there
    // is no lower bound.
    const std::pair<int, int> cases[] = {{1080, 21}, {960, 19}, {1920, 38}, {49, 0}};
    for (const auto& [height, size] : cases) {
        EXPECT_EQ(FpsDisplay::FontSize(height), size) << height;
    }
    EXPECT_EQ(FpsDisplay::LabelText(540, 960, 0.0166f, 60.2f), "540x960\t16.6 ms (60 fps)");
}

// The development tools from their template on a 540 × 960 screen at 10 frames a second, with
// the platform services over a temporary data directory.
class DevelopmentToolsTest : public ::testing::Test {
protected:
    DevelopmentToolsTest() {
        PlatformOptions options;
        options.dataDirectory = _directory.Path();
        options.deviceId = "tools-test";
        _services = &PlatformServices::Install(PlatformServices::CreateDesktop(options));
        RegisterRenderComponents(_registry);
        RegisterSceneRenderingComponents(_registry);
        RegisterUiComponents(_registry);
        RegisterEffectsComponents(_registry);
        RegisterRenderAssets(_assets);
        RegisterUiAssets(_assets);
        JsonTemplate::RegisterLoader(_assets, _registry);
    }
    // The destructor body runs before the members are destroyed, so the services go while their
    // data directory and the GUI world still exist.
    ~DevelopmentToolsTest() override { PlatformServices::Uninstall(); }

    // Frame n sees what is due by n / 10 s: each call takes two frames.
    void Press(Key key) {
        Script(InputEvent::KeyEvent(InputEvent::Kind::KeyDown, key));
        Script(InputEvent::KeyEvent(InputEvent::Kind::KeyUp, key));
    }
    // At a point of the screen, from its bottom-left corner.
    void Tap(Vector2 at) {
        Script(InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, at));
        Script(InputEvent::Pointer(InputEvent::Kind::PointerUp, 0, at));
    }
    // Schedules the event for the frame about to run, then runs it: the first call uses 0.1 s, the
    // second 0.2 s. Stepping the runner elsewhere would let _frame fall behind the clock.
    void Script(const InputEvent& event) {
        _world.Script(0.1 * ++_frame, event);
        _world.Runner().Step();
    }

    test::TemporaryDirectory _directory;
    PlatformServices* _services = nullptr;
    test::GuiWorld _world;
    ComponentRegistry _registry;
    AssetStore _assets{test::AssetsFolder()};
    int _frame = 0;
};

TEST_F(DevelopmentToolsTest, F3ShowsTheFrameTimesWhoseButtonsSwitchAndKeepTheQualityLevel) {
    DevelopmentTools::Install(_assets);
    // Takes the first root of the persistent scene, so nothing else may be put there ahead of the
    // tools.
    auto* display = SceneManager::Current()
                        .PersistentScene()
                        .GetRootObjects()
                        .front()
                        ->GetComponent<FpsDisplay>();
    ASSERT_NE(display, nullptr);
    int keyLines = 0;
    // The listener refers to a local variable and must be removed before the test returns.
    // Removing it right after the first press also keeps the second F3 out of the count.
    const auto listener = Log::OnMessageReceived().AddListener(
        [&keyLines](const std::string& message, const std::string&, LogKind) {
            keyLines += message == "Detected key code: F3" ? 1 : 0;
        });
    EXPECT_FALSE(display->Shown());
    Press(Key::F3);
    Log::OnMessageReceived().RemoveListener(listener);
    EXPECT_EQ(keyLines, 2) << "down and up";
    ASSERT_TRUE(display->Shown());

    // The buttons stand 200 wide at the right, "Low" at the top.
    Tap({440, 948});
    // On a screen 540 wide the buttons span x from 340 to 540, so the tap at 440 hits their
    // middle, 12 below the top edge.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(_services->StoredSettings().GetString(QualityPreference::SettingKey), "Low");
    QualitySettings::SetQualityLevel(QualitySettings::DefaultLevel);
    Press(Key::F3);
    EXPECT_FALSE(display->Shown());
    Tap({440, 948});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::DefaultLevel)
        << "a hidden display takes no clicks";

    ASSERT_NE(DebugText::Instance(), nullptr);
    DebugText::Instance()->SetText("watch this");
    EXPECT_EQ(DebugText::Instance()->GetText(), "watch this");
}

TEST_F(DevelopmentToolsTest, F4ShowsTheSignInScreenWhoseButtonSignsInAndOut) {
    DevelopmentTools::Install(_assets);
    auto* gui =
        SceneManager::Current().PersistentScene().GetRootObjects().front()->GetComponent<TestGui>();
    ASSERT_NE(gui, nullptr);
    ILeaderboardService& service = _services->Leaderboard();
    Press(Key::F4);
    ASSERT_TRUE(gui->Shown());
    EXPECT_EQ(gui->StatusText(), "Ready.");

    // The button covers the middle half of the screen from a tenth to 35 % down.
    const Vector2 button(270, 960 - 960 * 0.2f);
    // Pointer positions count from the bottom, so the point a fifth of the way down is y = 768.
    Tap(button);
    EXPECT_TRUE(gui->WaitingForAuth());
    EXPECT_EQ(gui->StatusText(), "Authenticating...");
    // The answer to the sign-in arrives through the main thread's queue. Until the test runs that
    // queue, the screen goes on waiting.
    _services->MainThread().RunPending();
    EXPECT_FALSE(gui->WaitingForAuth());
    EXPECT_EQ(gui->StatusText(), "Welcome " + service.LocalUser().userName);
    ASSERT_TRUE(service.IsAuthenticated());
    // The mouse move only serves to run one more frame, in which the ready text replaces the
    // welcome.
    Script(InputEvent::MouseMoved({0, 0}));
    EXPECT_EQ(gui->StatusText(), "Ready: " + service.LocalUser().id);

    Tap(button);
    // Signing out takes effect at once, without a run of the queue.
    EXPECT_EQ(gui->StatusText(), "Signing out.");
    EXPECT_FALSE(service.IsAuthenticated());
}

TEST_F(DevelopmentToolsTest, TheQualityLevelComesFromTheCommandLineOrWhatWasKept) {
    struct Case {
        const char* Kept;
        std::optional<std::string> Chosen;
        int Level;
        const char* KeptAfter;
    };
    // A level from the command line beats the kept one and is then kept in its proper spelling:
    // "low" over "medium" gives level 0 and stores "Low". An unknown kept name falls back to the
    // default level but is not overwritten.
    const Case cases[] = {
        {"", std::nullopt, QualitySettings::DefaultLevel, ""},
        {"Medium", std::nullopt, 1, "Medium"},
        {"medium", "low", 0, "Low"},
        {"Ultra", std::nullopt, QualitySettings::DefaultLevel, "Ultra"},
    };
    Log::SetConsoleEnabled(false);
    IStoredSettings& settings = _services->StoredSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kept);
        // The level is global, so each case starts from the default and cannot pass on what the
        // one before it left.
        QualitySettings::SetQualityLevel(QualitySettings::DefaultLevel);
        settings.SetString(QualityPreference::SettingKey, c.Kept);
        QualityPreference::Apply(settings, c.Chosen);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.Level);
        EXPECT_EQ(settings.GetString(QualityPreference::SettingKey), c.KeptAfter);
    }
    Log::SetConsoleEnabled(true);
    // An unknown name throws when it comes from the command line, whereas the same name in the
    // settings was tolerated above.
    EXPECT_THROW(QualityPreference::Apply(settings, "Ultra"), std::invalid_argument);
}

}  // namespace
}  // namespace mm::game
