#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/popups/PopUp.h"

namespace mm::game {

// The scene's question box: a body text and up to two buttons, reused for every question. The
// caller passes texts already localized and learns the answer from the actions it gives; a
// click runs the caller's action first and then starts closing the dialog, so a flag set by the
// action is set before IsShown turns false. Nothing else closes it.
//
// Scene contract: the body text is the only text directly under "Body", a layout-controlled
// object; the buttons are named "Left" and "Right". Doubled names stop the set-up with an error.
class Message : public PopUp {
public:
    static constexpr const char* Left = "Left";
    static constexpr const char* Right = "Right";
    static constexpr const char* Body = "Body";

    // A new one for each question.
    struct MessageContent {
        // A caption and the action of its button (which may be empty).
        using ButtonContent = std::pair<std::string, std::function<void()>>;

        std::string Message;
        // None, or an empty caption, hides that button.
        std::optional<ButtonContent> ButtonLeft;
        std::optional<ButtonContent> ButtonRight;
    };

    // Sets the texts and actions of this question (dropping those of earlier ones) and opens;
    // shown again, it plays "In" from the start.
    void Show(MessageContent content);

protected:
    void Awake() override;
    // Rebuilds the body's layout while the dialog can be seen, so the frame follows a new text
    // in the frame in which it changes.
    void LateUpdate() override;

private:
    void setUp(Button* button, const std::optional<MessageContent::ButtonContent>& content);
    void findParts();

    Ref<Button> _left;
    Ref<Button> _right;
    Ref<Text> _message;
};

}  // namespace mm::game
