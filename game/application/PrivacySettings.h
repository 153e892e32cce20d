#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mm::game {

// The player's privacy choices, kept in the stored settings as "GDPR_" followed by an identifier
// (2 = accepted, 1 = not accepted), the privacy-policy address, and the once-per-process check
// whether the device's region needs the consent dialog. Needs the installed PlatformServices.
class PrivacySettings {
public:
    static constexpr std::string_view KeyPrefix = "GDPR_";
    static constexpr std::string_view TermsIdentifier = "Terms";
    static constexpr std::string_view AdsIdentifier = "Ads";
    static constexpr std::string_view AnalyticsIdentifier = "Analytics";
    static constexpr int Accepted = 2;
    static constexpr int NotAccepted = 1;

    static constexpr std::string_view PrivacyPolicyKey = "PrivacyPolicy";
    static constexpr std::string_view PrivacyPolicyDefault = "https://mazemouse.example/privacy";

    // The advertising service's public vendor list answers whether a request comes from the
    // region (or from nowhere known).
    static constexpr std::string_view VendorListHostDefault = "https://adservice.google.com";
    // The remote setting the executable takes the host from.
    static constexpr std::string_view VendorListHostKey = "VendorListHost";
    static constexpr std::string_view VendorListPath = "/getconfig/pubvendors";
    static constexpr std::string_view RegionKey = "is_request_in_eea_or_unknown\":";

    PrivacySettings() = delete;

    // Each write is saved at once.
    static bool TermsAccepted();
    static void SetTermsAccepted(bool accepted);
    static bool AdsConsent();
    static void SetAdsConsent(bool accepted);
    static bool AnalyticsConsent();
    static void SetAnalyticsConsent(bool accepted);

    // A stored value other than Accepted reads as not accepted; a missing one as the default.
    static bool GetConsentState(std::string_view identifier, bool defaultIsAccepted);
    static void SetConsentState(std::string_view identifier, bool isAccepted);

    static std::string GetPrivacyPolicyUrl();

    // Whether the consent dialog is needed. The first call asks the vendor list with one
    // blocking request, bounded by the HTTP client's time-out; every doubt (no answer, an error,
    // an answer without a clear "false") counts as needed. Later calls answer the same.
    static bool IsGDPRApplicable();

    // The scheme and host (and port) of the vendor list, e.g. "https://adservice.google.com".
    static void SetVendorListHost(std::string host);
    static const std::string& VendorListHost();

    // Forgets the region answer and restores the vendor-list host.
    static void Reset();

private:
    static bool checkRegion();
    static bool regionApplies(std::string_view answer);
};

}  // namespace mm::game
