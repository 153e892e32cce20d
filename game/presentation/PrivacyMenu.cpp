/*
 * Shows the stored consents on two switches and writes each change straight back to
 * PrivacySettings. Awake finds the parts once, Prepare fills them from the settings and attaches
 * the handlers, and a later toggle runs through consentChanged to the matching setter. The label
 * colour is set in both places, so the two must agree on green and red.
 */
#include "game/presentation/PrivacyMenu.h"

#include "engine/core/Log.h"
#include "game/application/PrivacySettings.h"
#include "game/presentation/ActionBar.h"
#include "game/presentation/Colors.h"
#include "game/helpers/SceneParts.h"
#include "game/presentation/popups/SceneTexts.h"

namespace mm::game {

void PrivacyMenu::Awake() {
    Menu::Awake();
    _caption = SceneParts::GetFirstActive<Text>(*this, SceneParts::OwnName, Caption);
    _consent = SceneParts::GetFirstActive<Text>(*this, SceneParts::OwnName, Consent);
    const auto toggles = SceneParts::KeyedActive<Toggle>(*this, SceneParts::OwnName);
    _adsConsent = SceneParts::Get(toggles, AdsConsent, *this);
    _analyticsConsent = SceneParts::Get(toggles, AnalyticsConsent, *this);
}

FrameTask PrivacyMenu::Prepare() {
    // Checked before anything is touched, so a menu with a missing part leaves both the switches
    // and the action bar as they were.
    if (!_caption || !_consent || !_adsConsent || !_analyticsConsent) {
        Log::Error(ToString() + ": the menu is not set up and shows no consents");
        co_return;
    }
    SceneTexts::Localize(*_caption);
    SceneTexts::LocalizeWithPrivacyPolicy(*_consent);
    setConsents(*_adsConsent, PrivacySettings::AdsConsent());
    setConsents(*_analyticsConsent, PrivacySettings::AnalyticsConsent());
    ActionBar::BackAsQuit(false);
    ActionBar::HidePrivacy();
    ActionBar::HideRankings();
}

Text& PrivacyMenu::label(Toggle& toggle) const {
    // Looked up below the given toggle on each call, which lets both switches use the same name
    // "Label".
    return SceneParts::Get(SceneParts::KeyedActive<Text>(toggle, SceneParts::OwnName), Label,
                           *this);
}

void PrivacyMenu::setConsents(Toggle& toggle, bool isOn) {
    Text& caption = label(toggle);
    SceneTexts::Localize(caption);
    caption.SetColor(isOn ? Colors::Green : Colors::Red);
    toggle.SetIsOn(isOn);
    toggle.ReplaceOnValueChanged().AddListener(
        [menu = Ref<PrivacyMenu>(this), target = Ref<Toggle>(toggle)](bool isAccepted) {
            if (menu && target) {
                menu->consentChanged(*target, isAccepted);
            }
        });
}

void PrivacyMenu::consentChanged(Toggle& toggle, bool isAccepted) {
    label(toggle).SetColor(isAccepted ? Colors::Green : Colors::Red);
    // The switch is recognised by identity, not by name; a toggle that is neither of the two
    // changes its colour but stores nothing.
    if (&toggle == _adsConsent.Get()) {
        PrivacySettings::SetAdsConsent(isAccepted);
    } else if (&toggle == _analyticsConsent.Get()) {
        PrivacySettings::SetAnalyticsConsent(isAccepted);
    }
}

}  // namespace mm::game
