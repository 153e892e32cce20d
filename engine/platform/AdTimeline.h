#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace mm {

// The ad SDK's clock and what it has promised to do at later times. The frame loop moves it on
// once a frame, so everything the SDK sends arrives on the main thread between frames' hooks,
// never inside the call that caused it.
class AdTimeline {
public:
    using Action = std::function<void()>;

    // Real seconds, as of the last RunDue.
    double Now() const { return _now; }

    // Runs `action` at the first RunDue at or after `at` (at the next one for a time passed).
    void Post(double at, Action action);

    // Moves the clock to `now` and runs what is due, earliest first and in posting order among
    // equal times; what those actions post waits for the next call.
    void RunDue(double now);

    std::size_t PendingCount() const { return _pending.size(); }

private:
    struct Entry {
        double At;
        std::uint64_t Order;
        Action Run;
    };

    std::vector<Entry> _pending;
    std::uint64_t _nextOrder = 0;
    double _now = 0;
};

}  // namespace mm
