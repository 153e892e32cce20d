#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace mm {

// Completions that must run on the main thread. Services post them (from any thread); the
// frame loop calls RunPending once per frame, so a completion never runs inside the call that
// started the operation.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action);

    // Main thread only. Runs what was posted before the call, in order; what those actions
    // post waits for the next call. An action that throws is logged as an exception and the
    // rest still run. Returns how many ran.
    std::size_t RunPending();

    std::size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<Action> _pending;
};

}  // namespace mm
