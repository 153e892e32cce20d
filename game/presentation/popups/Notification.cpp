/*
 * Both Show overloads meet in ShowCore, whose coroutine sets the text, opens the pop-up, awaits
 * the condition and starts the animated close. A duration is first wrapped as a condition, so
 * timed and conditional showings share one path. Stop closes the pop-up but does not end a running
 * coroutine.
 */
#include "game/presentation/popups/Notification.h"

#include <utility>

#include "game/helpers/ComponentHelper.h"

namespace mm::game {

FrameTask Notification::Show(std::string text, float showForSeconds) {
    return ShowCore(std::move(text),
                    ComponentHelper::AsEnumerator(WaitForSecondsRealtime{showForSeconds}));
}

FrameTask Notification::Show(std::string text, FrameTask showCondition) {
    return ShowCore(std::move(text), std::move(showCondition));
}

void Notification::Stop() {
    Close(false);
}

void Notification::SetText(const std::string& text) {
    if (_messageText) {
        _messageText->SetText(text);
    }
}

void Notification::Awake() {
    PopUp::Awake();
    _messageText = GetComponentInChildren<Text>(true);
}

FrameTask Notification::ShowCore(std::string text, FrameTask showCondition) {
    return ShowRoutine(Ref<Notification>(this), std::move(text), std::move(showCondition));
}

FrameTask Notification::ShowRoutine(Ref<Notification> notification, std::string text,
                                    FrameTask showCondition) {
    notification->SetText(text);
    notification->Open(true);
    co_await showCondition;
    // The pop-up can be destroyed during the wait; the Ref then tests false and there is nothing
    // left to close.
    if (notification) {
        notification->Close(true);
    }
}

}  // namespace mm::game
