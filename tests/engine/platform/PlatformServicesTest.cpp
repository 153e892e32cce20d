/*
 * Builds the desktop services from options, installs them as the one process-wide instance and
 * takes them down again. Options point into a fresh temporary directory, so what a service leaves
 * on disk can be examined and read back by a second set of services. The installed instance is
 * shared between tests, so the fixture removes it after each one; the test that expects nothing
 * installed depends on that.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/LeaderboardService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/StoredSettings.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

class PlatformServicesTest : public testing::Test {
protected:
    // Runs after tests that installed nothing or have already uninstalled too, so Uninstall must
    // accept an empty slot.
    void TearDown() override { PlatformServices::Uninstall(); }

    PlatformOptions Options(std::optional<std::string> deviceId) const {
        PlatformOptions options;
        options.dataDirectory = _directory.Path() / "data";
        options.deviceId = std::move(deviceId);
        options.assetsDirectory = _directory.Path() / "assets";
        return options;
    }

    test::TemporaryDirectory _directory;
};

TEST_F(PlatformServicesTest, DesktopServicesKeepTheirFilesInTheDataDirectory) {
    {
        PlatformServices& services =
            PlatformServices::Install(PlatformServices::CreateDesktop(Options("device-7")));
        EXPECT_EQ(&PlatformServices::Instance(), &services);
        EXPECT_EQ(services.DeviceId(), "device-7");
        services.StoredSettings().SetInt("volume", 1);
        EXPECT_TRUE(services.StoredSettings().Save());
        services.Leaderboard().Activate();
        services.Leaderboard().Authenticate(nullptr);
        EXPECT_NE(services.Leaderboard().LocalUser().id, "device-7")
            << "the save file's key is not kept in the clear";
        // Taken down before the files are examined and before a second set opens the same
        // directory; the block keeps the reference from being used afterwards.
        PlatformServices::Uninstall();
    }
    const auto data = _directory.Path() / "data";
    EXPECT_TRUE(std::filesystem::exists(data / StoredSettings::FileName));
    EXPECT_TRUE(std::filesystem::exists(data / AnalyticsService::FileName));
    EXPECT_TRUE(std::filesystem::exists(data / LeaderboardService::FileName));

    // Used without being installed. With no device id given, one must still be supplied, and the
    // volume of 1 must come from the file saved above.
    const auto again = PlatformServices::CreateDesktop(Options(std::nullopt));
    EXPECT_FALSE(again->DeviceId().empty());
    EXPECT_EQ(again->StoredSettings().GetInt("volume"), 1);
    EXPECT_EQ(again->FileLocations().ApplicationDataPath(),
              _directory.Path() / "assets" / "StreamingAssets");
}

TEST_F(PlatformServicesTest, TheLanguageFlagOverridesTheEnvironmentWhenItNamesALocale) {
    PlatformOptions options = Options("device-7");
    // The expected code is read from the machine running the test, so the result does not depend
    // on its locale settings.
    const std::string environment = DeviceLocale::FromEnvironment().LanguageCode();
    EXPECT_EQ(PlatformServices::CreateDesktop(options)->Locale().LanguageCode(), environment);
    options.language = "it_IT";
    EXPECT_EQ(PlatformServices::CreateDesktop(options)->Locale().Language(),
              SystemLanguage::Italian);
    // A value that names no locale counts as no flag at all, so the environment decides again.
    options.language = "../it";
    EXPECT_EQ(PlatformServices::CreateDesktop(options)->Locale().LanguageCode(), environment);
}

TEST_F(PlatformServicesTest, NothingInstalledIsAProgrammersError) {
    EXPECT_FALSE(PlatformServices::IsInstalled());
    EXPECT_THROW(PlatformServices::Instance(), std::logic_error);
    EXPECT_THROW(PlatformServices::Install(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace mm
