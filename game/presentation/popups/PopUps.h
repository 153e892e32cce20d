#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"
#include "game/helpers/SceneSingleton.h"
#include "game/presentation/popups/CollectIndicator.h"
#include "game/presentation/popups/GameOver.h"
#include "game/presentation/popups/Loading.h"
#include "game/presentation/popups/Message.h"
#include "game/presentation/popups/Notification.h"

namespace mm::game {

// The scene's pop-up manager. At most one notification (loading, collect indicator, game over)
// is on screen at a time: each request waits, testing once per frame, until the single slot is
// free, claims it, shows its notification for as long as the show condition runs and frees the
// slot as the notification starts closing. Requests are never refused; there is no queue, the
// first waiting request tested after the slot is freed takes it.
//
// The queued operations start their routine on the manager and return its handle at once; on a
// scene without the notification asked for they log an error and return an empty handle.
class PopUps : public SceneSingleton<PopUps> {
public:
    // The notification in the slot, or null.
    static Notification* Showing();

    static TaskHandle ShowSnap(FrameTask showCondition);
    static TaskHandle ShowSnap(float showForSeconds);
    static TaskHandle ShowTimeout(FrameTask showCondition);
    static TaskHandle ShowTimeout(float showForSeconds);
    static TaskHandle ShowLoading(std::string message, FrameTask showCondition);
    static TaskHandle ShowLoading(std::string message, float showForSeconds);
    // The collect indicator supplies its own show condition.
    static TaskHandle ShowCollected(std::string message);

    // Shows the message dialog at once, over whatever notification holds the slot, which it
    // leaves alone. The caller watches the answer through the dialog's IsShown (hold it as a
    // Ref across frames); null, with an error logged, on a scene without a dialog.
    static Message* ShowMessage(Message::MessageContent content);

    // For the caller to run: drops every waiting and showing request, stops the notification in
    // the slot, waits while it still reads as shown and ends with the slot empty. The message
    // dialog is not touched.
    static FrameTask StopAll();

protected:
    void Awake() override;

private:
    using ShowFunction = std::function<FrameTask()>;

    template <class T>
    static TaskHandle Queue(Ref<T> PopUps::*field, std::function<FrameTask(T&)> show);

    FrameTask showSingle(Ref<Notification> notification, ShowFunction show);
    bool canShow(Notification* notification);
    static FrameTask StopAllRoutine(Ref<PopUps> manager);

    // Points at one of the notifications below or is null; read it through Showing().
    std::atomic<Notification*> _showing{nullptr};
    Ref<Loading> _loading;
    Ref<CollectIndicator> _collected;
    Ref<GameOver> _gameOver;
    Ref<Message> _messageScreen;
};

}  // namespace mm::game
