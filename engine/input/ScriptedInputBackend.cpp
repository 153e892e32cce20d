#include "engine/input/ScriptedInputBackend.h"

#include <stdexcept>

namespace mm {

namespace {

// Frame times are sums of float steps: an event at 0.1 s is due in the frame whose clock reads
// 0.09999999.
constexpr double TimeTolerance = 1e-6;

}  // namespace

ScriptedInputBackend::ScriptedInputBackend(std::vector<TimedInputEvent> events) {
    for (const TimedInputEvent& event : events) {
        Add(event.Time, event.Event);
    }
}

void ScriptedInputBackend::Add(double time, const InputEvent& event) {
    if (time < _lastTime) {
        throw std::invalid_argument("ScriptedInputBackend::Add: events must come in time order");
    }
    _lastTime = time;
    _events.push_back({time, event});
}

void ScriptedInputBackend::Poll(double realTime, std::vector<InputEvent>& events) {
    while (!_events.empty() && _events.front().Time <= realTime + TimeTolerance) {
        events.push_back(_events.front().Event);
        _events.pop_front();
    }
}

}  // namespace mm
