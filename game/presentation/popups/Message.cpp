/*
 * Runs a reusable question box with one body text and two optional buttons. Awake indexes the
 * child texts by their parent's name and the buttons by their own, then keeps the three it needs.
 * Each Show overwrites texts, visibility and click actions before opening, so nothing of the last
 * question remains on a button in use. LateUpdate keeps the layout in step while the box is
 * visible.
 */
#include "game/presentation/popups/Message.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

// The components keyed by `key`; a key met twice is a scene error, answered with false.
template <class T, class Key>
bool Index(const std::vector<T*>& components, Key key, std::map<std::string, T*>& index,
           const std::string& owner) {
    for (T* component : components) {
        if (!index.emplace(key(*component), component).second) {
            Log::Error(owner + ": two " + std::string(TypeName<T>()) + " controls are keyed \"" +
                       key(*component) + "\"");
            return false;
        }
    }
    return true;
}

template <class T>
T* Lookup(const std::map<std::string, T*>& index, const char* name, const std::string& owner) {
    const auto found = index.find(name);
    if (found == index.end()) {
        Log::Error(owner + ": the dialog has no \"" + name + "\"");
        return nullptr;
    }
    return found->second;
}

// A text is keyed by the object that holds it, so its own object may have any name; without a
// parent the key is empty.
std::string ParentName(const Text& text) {
    const Transform* parent = text.GetTransform().Parent();
    return parent != nullptr ? parent->GetSceneObject().Name() : std::string();
}

}  // namespace

void Message::Awake() {
    PopUp::Awake();
    findParts();
}

void Message::findParts() {
    const std::string owner = "Message \"" + GetSceneObject().Name() + "\"";
    std::vector<Text*> active;
    for (Text* text : GetComponentsInChildren<Text>(true)) {
        // Inactive texts are passed over, so two texts under one parent clash only if both are
        // active. Buttons are indexed active or not.
        if (ComponentHelper::IsActiveBelow(text->GetSceneObject(), GetSceneObject())) {
            active.push_back(text);
        }
    }
    std::map<std::string, Text*> texts;
    std::map<std::string, Button*> buttons;
    // A doubled key leaves all three references unset. A part that is merely missing leaves only
    // its own unset, and Show then skips that part.
    if (!Index(active, ParentName, texts, owner) ||
        !Index(
            GetComponentsInChildren<Button>(true),
            [](const Button& b) { return b.GetSceneObject().Name(); }, buttons, owner)) {
        return;
    }
    _message = Lookup(texts, Body, owner);
    _left = Lookup(buttons, Left, owner);
    _right = Lookup(buttons, Right, owner);
}

void Message::Show(MessageContent content) {
    if (_message) {
        _message->SetText(content.Message);
    }
    setUp(_left.Get(), content.ButtonLeft);
    setUp(_right.Get(), content.ButtonRight);
    Open(true);
}

// A caption of white space keeps its button on screen, as a blank one; it still takes this
// question's action, so a click never runs the action of an earlier question.
void Message::setUp(Button* button, const std::optional<MessageContent::ButtonContent>& content) {
    if (button == nullptr) {
        return;
    }
    if (!content || content->first.empty()) {
        button->GetSceneObject().SetActive(false);
        return;
    }
    // Activated before its captions are sought, because the search with false passes over inactive
    // objects: a button hidden by the last question would otherwise keep its old caption.
    button->GetSceneObject().SetActive(true);
    for (Text* caption : button->GetComponentsInChildren<Text>(false)) {
        caption->SetText(content->first);
    }
    Event<>& click = button->ReplaceOnClick();
    if (content->second) {
        click.AddListener(content->second);
    }
    // Added even when the caller gave no action, so such a button still closes the dialog. The
    // reference is tested at the click, as the caller's action may have destroyed the dialog by
    // then.
    click.AddListener([dialog = Ref<Message>(this)] {
        if (dialog) {
            dialog->Close(true);
        }
    });
}

void Message::LateUpdate() {
    // An alpha above zero counts as visible, so the forced rebuild also runs during a fade and
    // costs nothing once the dialog is fully transparent.
    if (!_group || _group->Alpha() <= 0 || !_message) {
        return;
    }
    if (RectTransform* body = _message->GetRectTransform().ParentRect()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*body);
    }
}

}  // namespace mm::game
