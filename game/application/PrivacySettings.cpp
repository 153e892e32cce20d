/*
 * Keeps each consent as a number in the stored settings and works out once whether the region
 * calls for the consent dialog. The named consents go through GetConsentState and SetConsentState,
 * which share KeyOf, so a read and a write meet on the same key. The region answer and the
 * vendor-list host live in one process-wide state. The host must be set before the first
 * IsGDPRApplicable, as a later change does not alter an answer already held until Reset clears it.
 */
#include "game/application/PrivacySettings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace mm::game {

namespace {

struct PrivacyState {
    // Empty until the first check, which tells "not asked yet" from an answer of false.
    std::optional<bool> isGDPRApplicable;
    std::string vendorListHost{PrivacySettings::VendorListHostDefault};
};

PrivacyState& State() {
    static PrivacyState s_state;
    return s_state;
}

std::string KeyOf(std::string_view identifier) {
    return std::string(PrivacySettings::KeyPrefix) + std::string(identifier);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

bool PrivacySettings::TermsAccepted() {
    // Terms count as not accepted until the player agrees, while ads and analytics below default
    // to accepted.
    return GetConsentState(TermsIdentifier, false);
}

void PrivacySettings::SetTermsAccepted(bool accepted) {
    SetConsentState(TermsIdentifier, accepted);
}

bool PrivacySettings::AdsConsent() {
    return GetConsentState(AdsIdentifier, true);
}

void PrivacySettings::SetAdsConsent(bool accepted) {
    SetConsentState(AdsIdentifier, accepted);
}

bool PrivacySettings::AnalyticsConsent() {
    return GetConsentState(AnalyticsIdentifier, true);
}

void PrivacySettings::SetAnalyticsConsent(bool accepted) {
    SetConsentState(AnalyticsIdentifier, accepted);
}

bool PrivacySettings::GetConsentState(std::string_view identifier, bool defaultIsAccepted) {
    const int defaultValue = defaultIsAccepted ? Accepted : NotAccepted;
    return PlatformServices::Instance().StoredSettings().GetInt(KeyOf(identifier), defaultValue) ==
           Accepted;
}

void PrivacySettings::SetConsentState(std::string_view identifier, bool isAccepted) {
    IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
    settings.SetInt(KeyOf(identifier), isAccepted ? Accepted : NotAccepted);
    (void)settings.Save();
}

std::string PrivacySettings::GetPrivacyPolicyUrl() {
    return PlatformServices::Instance().RemoteConfig().GetString(PrivacyPolicyKey,
                                                                 PrivacyPolicyDefault);
}

bool PrivacySettings::IsGDPRApplicable() {
    PrivacyState& state = State();
    if (!state.isGDPRApplicable) {
        // A failed request is remembered as true too, so it is not tried again before Reset.
        state.isGDPRApplicable = checkRegion();
    }
    return *state.isGDPRApplicable;
}

void PrivacySettings::SetVendorListHost(std::string host) {
    State().vendorListHost = std::move(host);
}

const std::string& PrivacySettings::VendorListHost() {
    return State().vendorListHost;
}

void PrivacySettings::Reset() {
    State() = {};
}

bool PrivacySettings::checkRegion() {
    try {
        const HttpResponse response = PlatformServices::Instance().Http().Get(
            State().vendorListHost + std::string(VendorListPath));
        if (!response.Succeeded()) {
            Log::Exception("PrivacySettings.IsGDPRApplicable: " + response.message);
            return true;
        }
        return regionApplies(response.body);
    } catch (const std::exception& e) {
        Log::Exception(e);
        return true;
    }
}

bool PrivacySettings::regionApplies(std::string_view answer) {
    const std::size_t key = answer.find(RegionKey);
    if (key == std::string_view::npos) {
        return true;
    }
    // RegionKey ends with the closing quote and the colon, so an answer holding
    // is_request_in_eea_or_unknown": false} leaves " false}", then "false}", and the result is
    // false; a text cut off after the colon leaves nothing and gives true.
    std::string_view rest = answer.substr(key + RegionKey.size());
    while (!rest.empty() && IsSpace(rest.front())) {
        rest.remove_prefix(1);
    }
    return !rest.starts_with("false");
}

}  // namespace mm::game
