#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/popups/PopUp.h"

namespace mm::game {

// Asks the player to accept the terms of use. Its one button stores the acceptance and then
// closes the pop-up; nothing else closes it.
//
// Scene contract: the active texts "Caption", "Consent" and "Footer" (its translation a format
// whose "{0}" is the privacy policy's address) and the active button "Accept" with its caption
// text "Label"; the texts hold their translation keys. A missing part or a doubled name stops
// the set-up with an error.
class ConsentPopUp : public PopUp {
public:
    static constexpr const char* Caption = "Caption";
    static constexpr const char* Consent = "Consent";
    static constexpr const char* Footer = "Footer";
    static constexpr const char* Accept = "Accept";
    static constexpr const char* Label = "Label";

    // Translates the texts, wires the button and opens; nothing on a pop-up that is not set up.
    void Show();
    bool IsSetUp() const { return _caption && _consent && _footer && _accept; }

protected:
    void Awake() override;

private:
    void setAccept(Button& button);
    void termsAccepted();

    Ref<Text> _caption;
    Ref<Text> _consent;
    Ref<Text> _footer;
    Ref<Button> _accept;
};

}  // namespace mm::game
