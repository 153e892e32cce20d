#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/IInputBackend.h"
#include "engine/input/TimedInputEvent.h"

namespace mm {

// Hands out timed events once the loop's clock reaches their time: tests, demos and
// `--input-script`, and the bot's touches beside a script.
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

    bool Finished() const { return _next == _events.size(); }

private:
    std::vector<TimedInputEvent> _events;
    std::size_t _next = 0;
};

}  // namespace mm
