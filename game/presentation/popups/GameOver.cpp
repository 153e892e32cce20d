/*
 * Shows the end of a run as one of two pictures with a particle burst. The four public methods
 * differ only in picture and in how the end is given; a time in seconds becomes a real-time wait,
 * and all of them end in ShowPicture, which hands over to ShowCore.
 */
#include "game/presentation/popups/GameOver.h"

#include <utility>

#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

FrameTask RealTimeWait(float seconds) {
    return ComponentHelper::AsEnumerator(WaitForSecondsRealtime{seconds});
}

void EnableImage(const Ref<Image>& image, bool enabled) {
    if (image) {
        image->SetEnabled(enabled);
    }
}

}  // namespace

FrameTask GameOver::ShowSnap(float showForSeconds) {
    return ShowSnap(RealTimeWait(showForSeconds));
}

FrameTask GameOver::ShowSnap(FrameTask showCondition) {
    return ShowPicture(Ref<GameOver>(this), true, std::move(showCondition));
}

FrameTask GameOver::ShowTimeout(float showForSeconds) {
    return ShowTimeout(RealTimeWait(showForSeconds));
}

FrameTask GameOver::ShowTimeout(FrameTask showCondition) {
    return ShowPicture(Ref<GameOver>(this), false, std::move(showCondition));
}

void GameOver::Open(bool) {
    if (_particle) {
        _particle->Play();
    }
    // Calls PopUp directly, past Notification, and passes true whatever the caller asked for.
    PopUp::Open(true);
}

void GameOver::Close(bool) {
    if (_particle) {
        _particle->Stop();
    }
    PopUp::Close(true);
}

FrameTask GameOver::ShowPicture(Ref<GameOver> notification, bool snap, FrameTask showCondition) {
    // Both pictures are set each time, so the one from the previous run's end can't stay on beside
    // the new one.
    EnableImage(notification->_snap, snap);
    EnableImage(notification->_timeout, !snap);
    co_await notification->ShowCore("", std::move(showCondition));
}

}  // namespace mm::game
