/*
 * Each notification request goes through Queue, which looks up the notification and starts
 * showSingle on the manager. That coroutine polls canShow until it has claimed _showing, awaits
 * the notification's own Show task and then empties the slot. Awake has to fill the Ref fields
 * first, as requests find their notification through them. StopAll cuts those coroutines off and
 * therefore empties the slot itself, while ShowMessage bypasses the slot.
 */
#include "game/presentation/popups/PopUps.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace mm::game {

Notification* PopUps::Showing() {
    const PopUps& manager = Instance();
    Notification* showing = manager._showing.load();
    // The stored pointer is only compared, not dereferenced: it counts as alive while one of the
    // Refs still yields the same address, so a notification destroyed while holding the slot reads
    // as null.
    const bool alive = showing != nullptr &&
                       (showing == manager._loading.Get() || showing == manager._collected.Get() ||
                        showing == manager._gameOver.Get());
    return alive ? showing : nullptr;
}

TaskHandle PopUps::ShowSnap(FrameTask showCondition) {
    // std::function requires a copyable callable, so the condition is kept behind a shared pointer
    // instead of being captured directly. Showing moves it out, which means the callback can be
    // used for one showing only.
    auto condition = std::make_shared<FrameTask>(std::move(showCondition));
    return Queue<GameOver>(&PopUps::_gameOver, [condition](GameOver& gameOver) {
        return gameOver.ShowSnap(std::move(*condition));
    });
}

TaskHandle PopUps::ShowSnap(float showForSeconds) {
    return Queue<GameOver>(&PopUps::_gameOver, [showForSeconds](GameOver& gameOver) {
        return gameOver.ShowSnap(showForSeconds);
    });
}

TaskHandle PopUps::ShowTimeout(FrameTask showCondition) {
    auto condition = std::make_shared<FrameTask>(std::move(showCondition));
    return Queue<GameOver>(&PopUps::_gameOver, [condition](GameOver& gameOver) {
        return gameOver.ShowTimeout(std::move(*condition));
    });
}

TaskHandle PopUps::ShowTimeout(float showForSeconds) {
    return Queue<GameOver>(&PopUps::_gameOver, [showForSeconds](GameOver& gameOver) {
        return gameOver.ShowTimeout(showForSeconds);
    });
}

TaskHandle PopUps::ShowLoading(std::string message, FrameTask showCondition) {
    auto condition = std::make_shared<FrameTask>(std::move(showCondition));
    return Queue<Loading>(&PopUps::_loading,
                          [message = std::move(message), condition](Loading& loading) {
                              return loading.Show(message, std::move(*condition));
                          });
}

TaskHandle PopUps::ShowLoading(std::string message, float showForSeconds) {
    return Queue<Loading>(&PopUps::_loading,
                          [message = std::move(message), showForSeconds](Loading& loading) {
                              return loading.Show(message, showForSeconds);
                          });
}

TaskHandle PopUps::ShowCollected(std::string message) {
    return Queue<CollectIndicator>(&PopUps::_collected,
                                   [message = std::move(message)](CollectIndicator& indicator) {
                                       return indicator.Show(message, FrameTask{});
                                   });
}

Message* PopUps::ShowMessage(Message::MessageContent content) {
    Message* dialog = Instance()._messageScreen.Get();
    if (dialog == nullptr) {
        Log::Error("PopUps: the scene has no Message dialog");
        return nullptr;
    }
    dialog->Show(std::move(content));
    return dialog;
}

FrameTask PopUps::StopAll() {
    return StopAllRoutine(Ref<PopUps>(Instance()));
}

void PopUps::Awake() {
    SceneSingleton<PopUps>::Awake();
    // A manager that is disabled or inactive after the base Awake keeps its references empty.
    if (!Enabled() || !GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _loading = GetComponentInChildren<Loading>(true);
    _collected = GetComponentInChildren<CollectIndicator>(true);
    _gameOver = GetComponentInChildren<GameOver>(true);
    _messageScreen = GetComponentInChildren<Message>(true);
}

// The member pointer selects which field to use, so one template serves the three notification
// types. The lambda keeps the concrete T for calls such as ShowTimeout, while showSingle needs
// just the Notification base.
template <class T>
TaskHandle PopUps::Queue(Ref<T> PopUps::*field, std::function<FrameTask(T&)> show) {
    PopUps& manager = Instance();
    const Ref<T> notification = manager.*field;
    if (!notification) {
        Log::Error("PopUps: the scene has no " + std::string(TypeName<T>()) + " notification");
        return {};
    }
    return manager.StartFrameTask(
        manager.showSingle(notification, [notification, show = std::move(show)] {
            return notification ? show(*notification) : FrameTask{};
        }));
}

FrameTask PopUps::showSingle(Ref<Notification> notification, ShowFunction show) {
    // Named first: g++ 12 destroys a capturing lambda made inside a co_await twice.
    WaitUntil claimed{[this, notification] { return canShow(notification.Get()); }};
    // The predicate claims the slot as a side effect, so once this wait ends the slot already
    // belongs to this request.
    co_await claimed;
    // Built only now, so that a timer counts from the moment the notification opens.
    FrameTask shown = show();
    co_await shown;
    _showing.exchange(nullptr);
}

bool PopUps::canShow(Notification* notification) {
    Notification* empty = nullptr;
    // Test and claim are a single atomic step, so two waiting requests cannot both succeed. A
    // failed exchange writes the current holder into `empty`, which is why it is a fresh local on
    // each call.
    return notification != nullptr && _showing.compare_exchange_strong(empty, notification);
}

FrameTask PopUps::StopAllRoutine(Ref<PopUps> manager) {
    // This would also stop the present routine if it had been started on the manager, so the
    // caller has to run it elsewhere.
    manager->StopAllFrameTasks();
    if (Notification* showing = Showing()) {
        showing->Stop();
    }
    // Stop jumps to the end of "Out", but the shown flag follows the animation, so it is polled
    // frame by frame. The manager is tested again after each wait because it can be destroyed
    // meanwhile.
    while (manager) {
        Notification* showing = Showing();
        if (showing == nullptr || !showing->IsShown()) {
            break;
        }
        co_await WaitForNextFrame{};
    }
    if (manager) {
        // The stopped showSingle routines no longer reach their own release, and a slot left
        // claimed would block every later request.
        manager->_showing.exchange(nullptr);
    }
}

}  // namespace mm::game
