/*
 * Fills and opens the terms-of-use pop-up. Awake looks up the three texts and the button by object
 * name; Show refuses to open without all four, translates the texts, wires the button and opens. A
 * click then runs termsAccepted, which records the acceptance and closes.
 */
#include "game/presentation/popups/ConsentPopUp.h"

#include "engine/core/Log.h"
#include "game/application/PrivacySettings.h"
#include "game/helpers/SceneParts.h"
#include "game/presentation/popups/SceneTexts.h"

namespace mm::game {

void ConsentPopUp::Awake() {
    PopUp::Awake();
    const auto texts = SceneParts::KeyedActive<Text>(*this, SceneParts::OwnName);
    const auto buttons = SceneParts::KeyedActive<Button>(*this, SceneParts::OwnName);
    _caption = SceneParts::Get(texts, Caption, *this);
    _consent = SceneParts::Get(texts, Consent, *this);
    _footer = SceneParts::Get(texts, Footer, *this);
    _accept = SceneParts::Get(buttons, Accept, *this);
}

void ConsentPopUp::Show() {
    // The lines below dereference all four parts, so a single missing one ends the call here with
    // an error logged.
    if (!IsSetUp()) {
        Log::Error(ToString() + ": the pop-up is not set up and cannot be shown");
        return;
    }
    SceneTexts::Localize(*_caption);
    SceneTexts::Localize(*_consent);
    SceneTexts::LocalizeWithPrivacyPolicy(*_footer);
    setAccept(*_accept);
    Open(true);
}

void ConsentPopUp::setAccept(Button& button) {
    SceneTexts::Localize(
        SceneParts::Get(SceneParts::KeyedActive<Text>(button, SceneParts::OwnName), Label, *this));
    // Replacing the click event drops the listener of an earlier Show, so a click runs
    // termsAccepted once however often the pop-up was shown.
    button.ReplaceOnClick().AddListener([popUp = Ref<ConsentPopUp>(this)] {
        if (popUp) {
            popUp->termsAccepted();
        }
    });
}

// Stored before the pop-up starts closing: a start that waits on the pop-up reads it accepted.
void ConsentPopUp::termsAccepted() {
    PrivacySettings::SetTermsAccepted(true);
    Close(true);
}

}  // namespace mm::game
