#pragma once

namespace mm::game {

// Switches the analytics service of the installed PlatformServices by the player's analytics
// consent. No state of its own.
class AnalyticsSettings {
public:
    AnalyticsSettings() = delete;

    // Switches collection by PrivacySettings::AnalyticsConsent and, when it is on, lets the
    // service's start-up go on. Called once the consent question is settled.
    static void Initialize();

    static bool Enabled();
    // Collection, device statistics and performance reporting together.
    static void SetEnabled(bool enabled);

    // Keeps the service from starting on its own at application start-up.
    static void PostponeAnalytics();
    // Lets a postponed start-up go on.
    static void UserHasOptedIntoDataCollection();
    // Events then carry no user id.
    static void EnableAnonymizingData();
    static void UserHasOptedIntoLimitedDataCollection();
};

}  // namespace mm::game
