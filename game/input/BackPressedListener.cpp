/*
 * Runs one endless task that alternates between two waits: for the release of the escape key, then
 * for its next press or the timeout. A press in time sends the game to the background. Either way
 * the loop goes back to waiting for a release.
 */
#include "game/input/BackPressedListener.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

namespace {

bool Released() {
    return Input::GetKeyUp(Key::Escape);
}

}  // namespace

void BackPressedListener::Start(float timeout) {
    Instance().Timeout = timeout;
}

void BackPressedListener::Start() {
    StartFrameTask(listen());
}

FrameTask BackPressedListener::listen() {
    for (;;) {
        FrameTask release = ComponentHelper::WaitForInput(&Released);
        co_await release;
        const double releasedAt = Time::RealtimeSinceStartupAsDouble();
        const auto gap = [releasedAt] { return Time::RealtimeSinceStartupAsDouble() - releasedAt; };
        FrameTask pressOrTimeout = ComponentHelper::WaitForInput(
            [this, gap] { return Input::GetKeyDown(Key::Escape) || gap() > Timeout; });
        co_await pressOrTimeout;
        // The wait ends for either reason, so the gap is measured again to tell a press in time
        // from a timeout.
        if (gap() <= Timeout) {
            MoveToBackSafe();
        }
    }
}

void BackPressedListener::MoveToBackSafe() {
    // An exception that left this method would end the listening task, and later double presses
    // would go unheard.
    try {
        ComponentHelper::MoveToBack();
    } catch (const std::exception& e) {
        Log::Exception(e, "BackPressedListener");
    }
}

}  // namespace mm::game
