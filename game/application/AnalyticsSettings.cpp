/*
 * Passes the player's consent on to the platform's analytics service, which is looked up afresh on
 * each call. A start-up held back by PostponeAnalytics goes on through ResumeInitialization, and
 * Initialize gets there only with consent.
 */
#include "game/application/AnalyticsSettings.h"

#include "engine/platform/PlatformServices.h"
#include "game/application/PrivacySettings.h"

namespace mm::game {

namespace {

IAnalyticsService& Service() {
    return PlatformServices::Instance().Analytics();
}

}  // namespace

void AnalyticsSettings::Initialize() {
    const bool enabled = PrivacySettings::AnalyticsConsent();
    // Set before start-up resumes, so the service goes on with its switches already in place.
    SetEnabled(enabled);
    if (enabled) {
        UserHasOptedIntoDataCollection();
    }
}

bool AnalyticsSettings::Enabled() {
    return Service().Enabled();
}

void AnalyticsSettings::SetEnabled(bool enabled) {
    IAnalyticsService& service = Service();
    service.SetEnabled(enabled);
    service.SetDeviceStatsEnabled(enabled);
    service.SetPerformanceReportingEnabled(enabled);
}

void AnalyticsSettings::PostponeAnalytics() {
    Service().SetInitializeOnStartup(false);
}

void AnalyticsSettings::UserHasOptedIntoDataCollection() {
    Service().ResumeInitialization();
}

void AnalyticsSettings::EnableAnonymizingData() {
    Service().SetLimitUserTracking(true);
}

void AnalyticsSettings::UserHasOptedIntoLimitedDataCollection() {
    // Limits tracking first, so the limit already holds when start-up goes on.
    EnableAnonymizingData();
    UserHasOptedIntoDataCollection();
}

}  // namespace mm::game
