#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/input/IInputBackend.h"
#include "engine/input/TimedInputEvent.h"

namespace mm {

// Hands out timed events once the loop's clock reaches their time: tests, demos,
// `--input-script`, and the bot, which adds its touches beside a script for as long as the game
// runs (in time order among the events still to come). An event handed out is dropped.
class ScriptedInputBackend final : public IInputBackend {
public:
    ScriptedInputBackend() = default;
    // Throws std::invalid_argument when the times go back.
    explicit ScriptedInputBackend(std::vector<TimedInputEvent> events);

    // Adds an event among those not yet handed out, in time order: a script's later events and
    // events added as the game runs (the bot's) merge; of equal times the earlier added comes
    // first, and an event whose time has passed comes at the next poll.
    void Add(double time, const InputEvent& event);

    void Poll(double realTime, std::vector<InputEvent>& events) override;

    bool Finished() const { return _events.empty(); }
    // The events not handed out yet.
    std::size_t Pending() const { return _events.size(); }

private:
    std::deque<TimedInputEvent> _events;
    // The time of the last event added, which may have been handed out already.
};

}  // namespace mm
