#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/Menu.h"

namespace mm::game {

// The privacy text and the two switches of the advertising and the analytics consent, which
// store the player's choice at once. Each preparation shows the stored consents again.
//
// Scene contract: the first active texts named "Caption" and "Consent" (its translation a format
// whose "{0}" is the privacy policy's address; other texts may share these names), the active
// toggles "AdsConsent" and "AnalyticsConsent", each with its caption text "Label", shown green
// while the consent is given and red while it is withdrawn. A missing part or two toggles of one
// name stop the set-up or the preparation with an error.
class PrivacyMenu : public Menu {
public:
    static constexpr const char* Caption = "Caption";
    static constexpr const char* Consent = "Consent";
    static constexpr const char* AdsConsent = "AdsConsent";
    static constexpr const char* AnalyticsConsent = "AnalyticsConsent";
    static constexpr const char* Label = "Label";

    // Ends within its first step.
    FrameTask Prepare() override;

protected:
    void Awake() override;

private:
    // Shows `isOn` and only then makes the consent handler the switch's one action, so showing
    // the stored value stores nothing.
    void setConsents(Toggle& toggle, bool isOn);
    void consentChanged(Toggle& toggle, bool isAccepted);
    Text& label(Toggle& toggle) const;

    Ref<Text> _caption;
    Ref<Text> _consent;
    Ref<Toggle> _adsConsent;
    Ref<Toggle> _analyticsConsent;
};

}  // namespace mm::game
