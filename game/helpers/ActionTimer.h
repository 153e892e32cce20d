#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tasks/TaskHandle.h"

namespace mm::game {

// A restartable countdown in whole seconds of game time, run as a task on a parent component:
// slow motion stretches it, a stopped game clock freezes it. `action` is told true when the
// timer becomes active and false when it ends or is reset; `progress` the whole seconds left
// at each step. Either may be empty.
class ActionTimer {
public:
    ActionTimer(Component& parent, std::function<void(bool)> action,
                std::function<void(int)> progress);
    ActionTimer(const ActionTimer&) = delete;
    ActionTimer& operator=(const ActionTimer&) = delete;
    // Stops a running countdown, without telling the action.
    ~ActionTimer();

    // (Re)starts the countdown: reports the whole seconds at once, then one less each second.
    // Above one second the fraction is dropped (7.9 runs 7 s); up to one second the timer runs
    // exactly `seconds` and reports only once.
    void ActiveFor(float seconds);
    // While set, the countdown holds at the next whole second; the held report follows in the
    // frame after the pause is cleared.
    void Pause(bool pause);
    // Stops the countdown and tells the action false, without a progress report.
    void Reset();

    int SecondsLeft() const { return _state->SecondsLeft; }
    // From ActiveFor until the countdown ends or Reset. A countdown that cannot run (its
    // parent inactive, disabled or destroyed) is not active.
    bool Active() const { return _state->Active; }

private:
    // Shared with the countdown task, so neither outlives what it touches.
    struct State {
        std::function<void(bool)> Action;
        std::function<void(int)> Progress;
        int SecondsLeft = 0;
        bool Active = false;
        bool Paused = false;
        std::uint64_t Generation = 0;  // of the countdown in force
    };

    // Marks the countdown of `generation` as ended early if it is still the one in force when
    // its task dies before its end.
    class EndGuard;

    static FrameTask Countdown(std::shared_ptr<State> state, std::uint64_t generation,
                               float seconds);
    static FrameTask WaitSecond(std::shared_ptr<State> state, float seconds);
    static void Report(State& state, int secondsLeft);
    static void Finish(State& state);

    Ref<Component> _parent;
    std::shared_ptr<State> _state = std::make_shared<State>();
    TaskHandle _handle;
};

}  // namespace mm::game
