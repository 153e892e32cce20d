/*
 * Checks that the player's choice on analytics decides whether the service collects data and
 * starts. Initialisation is postponed before the platform service is started, so that it waits
 * until the consent is applied or limited collection is chosen. Each case installs its own
 * services and reads the switches back from the platform.
 */
#include <gtest/gtest.h>

#include "game/application/AnalyticsSettings.h"
#include "game/application/PrivacySettings.h"
#include "tests/game/application/GameDataServices.h"

namespace mm::game {
namespace {

struct Switches {
    bool enabled;
    bool deviceStats;
    bool performanceReporting;
    bool initialized;
    // Comparing the whole set at once means a single wrong switch fails the check.
    bool operator==(const Switches&) const = default;
};

// Returns a copy of the current state, so it has to be called again after each step.
Switches Read() {
    const IAnalyticsService& service = PlatformServices::Instance().Analytics();
    return {service.Enabled(), service.DeviceStatsEnabled(), service.PerformanceReportingEnabled(),
            service.Initialized()};
}

// The home scene's order: start-up postponed, the app started, the consent settled, then
// Initialize.
TEST(AnalyticsSettingsTest, TheAnalyticsConsentSwitchesCollectionAndStartUp) {
    for (const bool consent : {true, false}) {
        // Created inside the loop so that one consent's state does not reach the next case.
        test::GameDataServices services;
        services.Install();
        PrivacySettings::SetAnalyticsConsent(consent);
        // Has to come before Start, which would otherwise initialise the service before the
        // consent is applied.
        AnalyticsSettings::PostponeAnalytics();
        PlatformServices::Instance().Analytics().Start();
        EXPECT_FALSE(Read().initialized);

        AnalyticsSettings::Initialize();
        EXPECT_EQ(Read(), (Switches{consent, consent, consent, consent})) << consent;
        EXPECT_EQ(AnalyticsSettings::Enabled(), consent);
    }
}

TEST(AnalyticsSettingsTest, LimitedCollectionAnonymisesAndStarts) {
    test::GameDataServices services;
    services.Install();
    AnalyticsSettings::PostponeAnalytics();
    PlatformServices::Instance().Analytics().Start();
    // This opt-in starts the service itself; Initialize is not called here.
    AnalyticsSettings::UserHasOptedIntoLimitedDataCollection();
    EXPECT_TRUE(PlatformServices::Instance().Analytics().LimitUserTracking());
    EXPECT_TRUE(Read().initialized);
}

}  // namespace
}  // namespace mm::game
