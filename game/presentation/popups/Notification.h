#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/Text.h"
#include "game/presentation/popups/PopUp.h"

namespace mm::game {

// A pop-up with one message text, shown while a condition (a FrameTask) runs.
class Notification : public PopUp {
public:
    // Shown for `showForSeconds` of real time: neither slow motion nor a pause stretches it.
    FrameTask Show(std::string text, float showForSeconds);
    // An empty condition shows the notification for one frame.
    FrameTask Show(std::string text, FrameTask showCondition);
    // Closes without animation.
    void Stop();
    // Does nothing on a notification without a message text.
    void SetText(const std::string& text);

protected:
    void Awake() override;

    // Opens, waits for the condition, starts closing and ends without waiting for "Out".
    virtual FrameTask ShowCore(std::string text, FrameTask showCondition);

    Ref<Text> _messageText;

private:
    // Holds the notification by Ref: the routine runs on the pop-up manager, not on it.
    static FrameTask ShowRoutine(Ref<Notification> notification, std::string text,
                                 FrameTask showCondition);
};

}  // namespace mm::game
