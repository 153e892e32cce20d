/*
 * Carries actions from the posting threads to the main thread: Post appends under the mutex, and
 * RunPending takes the whole list at once.
 */
#include "engine/platform/MainThreadQueue.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace mm {

void MainThreadQueue::Post(Action action) {
    if (!action) {
        throw std::invalid_argument("MainThreadQueue::Post: the action must not be empty");
    }
    const std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<Action> batch;
    {
        const std::lock_guard lock(_mutex);
        // Only the swap is done under the lock. An action that calls Post while running would
        // otherwise deadlock on this non-recursive mutex.
        batch.swap(_pending);
    }
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "MainThreadQueue");
        } catch (...) {
            Log::Exception("unknown exception", "MainThreadQueue");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    const std::lock_guard lock(_mutex);
    return _pending.size();
}

}  // namespace mm
