/*
 * Runs a countdown as a frame task and reports its start, steps and end through two callbacks.
 * ActiveFor gives each countdown a new generation number and replaces the running task. The state
 * is shared with the task, and an EndGuard in the task clears it if the task dies early. The
 * generation tells a replaced countdown from the one in force, so an old task cannot clear a newer
 * one's state.
 */
#include "game/helpers/ActionTimer.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "game/helpers/ComponentHelper.h"

namespace mm::game {

class ActionTimer::EndGuard {
public:
    EndGuard(std::shared_ptr<State> state, std::uint64_t generation)
        : _state(std::move(state)), _generation(generation) {}
    EndGuard(const EndGuard&) = delete;
    EndGuard& operator=(const EndGuard&) = delete;
    ~EndGuard() {
        // Clears the state without telling the action, as when the parent's task is destroyed in
        // mid-count.
        if (!_ended && _state->Generation == _generation) {
            _state->SecondsLeft = 0;
            _state->Active = false;
        }
    }

    void Ended() { _ended = true; }

private:
    std::shared_ptr<State> _state;
    std::uint64_t _generation;
    bool _ended = false;
};

ActionTimer::ActionTimer(Component& parent, std::function<void(bool)> action,
                         std::function<void(int)> progress)
    : _parent(&parent) {
    _state->Action = std::move(action);
    _state->Progress = std::move(progress);
}

ActionTimer::~ActionTimer() {
    // Raised before the task is stopped, so its guard no longer matches and leaves the state
    // alone.
    ++_state->Generation;
    if (Component* parent = _parent.Get(); parent != nullptr && Engine::Exists()) {
        ComponentHelper::TryStopFrameTask(*parent, _handle);
    }
}

void ActionTimer::ActiveFor(float seconds) {
    State& state = *_state;
    state.Paused = false;
    state.Active = true;
    // A restart tells the action true again, with no false for the countdown it replaces.
    if (state.Action) {
        state.Action(true);
    }
    Component* parent = _parent.Get();
    if (parent == nullptr) {
        Log::Error("ActionTimer.ActiveFor: the parent component is gone; no countdown runs");
        Finish(state);
        return;
    }
    const std::uint64_t generation = ++state.Generation;
    ComponentHelper::RestartFrameTask(*parent, Countdown(_state, generation, seconds), _handle);
    // An inactive parent starts no task, so the timer ends here and the action still gets its
    // false. If the generation has moved on, a newer start or a reset has taken over and is left
    // alone.
    if (!parent->IsActiveAndEnabled() && state.Generation == generation) {
        Finish(state);
    }
}

void ActionTimer::Pause(bool pause) {
    _state->Paused = pause;
}

void ActionTimer::Reset() {
    State& state = *_state;
    ++state.Generation;
    state.SecondsLeft = 0;
    if (Component* parent = _parent.Get(); parent != nullptr && _handle) {
        ComponentHelper::TryStopFrameTask(*parent, _handle);
    }
    state.Paused = false;
    Finish(state);
}

FrameTask ActionTimer::Countdown(std::shared_ptr<State> state, std::uint64_t generation,
                                 float seconds) {
    EndGuard guard(state, generation);
    const int whole = static_cast<int>(seconds);
    Report(*state, whole);
    // 0.5 reports 0 and waits half a second; 1.5 reports 1, waits one second and reports 0.
    if (seconds <= 1) {
        co_await WaitSecond(state, seconds);
    } else {
        for (int i = 1; i <= whole; ++i) {
            co_await WaitSecond(state, 1);
            Report(*state, whole - i);
        }
    }
    guard.Ended();
    Finish(*state);
}

// A pause takes effect at the end of the second that runs.
FrameTask ActionTimer::WaitSecond(std::shared_ptr<State> state, float seconds) {
    co_await WaitForSeconds{seconds};
    if (state->Paused) {
        // A named wait: g++ 12 destroys a temporary awaited inside a branch twice.
        const WaitUntil resumed{[state] { return !state->Paused; }};
        co_await resumed;
    }
}

void ActionTimer::Report(State& state, int secondsLeft) {
    state.SecondsLeft = secondsLeft;
    if (state.Progress) {
        state.Progress(secondsLeft);
    }
}

void ActionTimer::Finish(State& state) {
    // Cleared before the action is told, so the action sees an inactive timer and may start it
    // again without its new state being overwritten.
    state.SecondsLeft = 0;
    state.Active = false;
    if (state.Action) {
        state.Action(false);
    }
}

}  // namespace mm::game
