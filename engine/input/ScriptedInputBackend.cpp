/*
 * Plays timed events from a queue kept sorted by time: the constructor refuses unsorted input, Add
 * inserts in place, and Poll takes from the front. Both rely on that order.
 */
#include "engine/input/ScriptedInputBackend.h"

#include <algorithm>
#include <stdexcept>

namespace mm {

namespace {

// Frame times are sums of float steps: an event at 0.1 s is due in the frame whose clock reads
// 0.09999999.
constexpr double TimeTolerance = 1e-6;

}  // namespace

ScriptedInputBackend::ScriptedInputBackend(std::vector<TimedInputEvent> events)
    : _events(events.begin(), events.end()) {
    const auto earlier = [](const TimedInputEvent& a, const TimedInputEvent& b) {
        return a.Time < b.Time;
    };
    if (!std::is_sorted(_events.begin(), _events.end(), earlier)) {
        throw std::invalid_argument("ScriptedInputBackend: the events' times go back");
    }
}

void ScriptedInputBackend::Add(double time, const InputEvent& event) {
    // Finds the first event strictly later than `time`: adding 2 to times 1, 2, 2, 3 inserts
    // before the 3.
    const auto at =
        std::upper_bound(_events.begin(), _events.end(), time,
                         [](double t, const TimedInputEvent& queued) { return t < queued.Time; });
    _events.insert(at, {time, event});
}

void ScriptedInputBackend::Poll(double realTime, std::vector<InputEvent>& events) {
    // Stops at the first event not yet due, since all behind it are at least as late.
    while (!_events.empty() && _events.front().Time <= realTime + TimeTolerance) {
        events.push_back(_events.front().Event);
        _events.pop_front();
    }
}

}  // namespace mm
