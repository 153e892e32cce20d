/*
 * Plays one layer: Advance applies the pending request, moves the normalized times, ends a
 * finished transition, looks for a new one and then sets the blend weights. A state in _next means
 * a transition is running; it is entered only with a duration above 0, which the weight division
 * relies on. Reset must come first, since the layer and controller are reached through pointers it
 * stores.
 */
#include "engine/animation/LayerPlayback.h"

#include <cmath>
#include <utility>

namespace mm {

void LayerPlayback::Reset(const AnimatorController& controller, int layer) {
    _controller = &controller;
    _layer = &controller.Layers()[static_cast<std::size_t>(layer)];
    Enter(_current, _layer->DefaultState, 0);
    _current.Weight = 1;
    _next = Playing{};
    _request = Request::None;
}

void LayerPlayback::RequestPlay(int state, float normalizedTime) {
    _request = Request::Play;
    _requestState = state;
    _requestTime = normalizedTime;
}

void LayerPlayback::RequestCrossFade(int state, float normalizedDuration, float normalizedOffset) {
    _request = Request::CrossFade;
    _requestState = state;
    _requestTime = normalizedOffset == KeepTime ? 0.0f : normalizedOffset;
    _requestDuration = normalizedDuration;
}

void LayerPlayback::Advance(float deltaTime, AnimatorParameters& parameters) {
    ApplyRequest(parameters);
    Move(_current, deltaTime, parameters);
    if (InTransition()) {
        Move(_next, deltaTime, parameters);
        // Counts the magnitude, so a fade still progresses when a negative delta runs the state
        // times backwards.
        _transitionElapsed += std::abs(deltaTime);
        if (_transitionElapsed >= _transitionSeconds) {
            _current = _next;
            _next = Playing{};
        }
    }
    // Tested afresh because the fade may have ended just above, letting a follow-on transition
    // start in the same call. While one runs, only a request can replace it.
    if (!InTransition()) {
        TakeTransitions(parameters);
    }
    if (InTransition()) {
        const float w = std::fmin(1.0f, _transitionElapsed / _transitionSeconds);
        _current.Weight = 1 - w;
        _next.Weight = w;
    } else {
        _current.Weight = 1;
    }
}

void LayerPlayback::ApplyRequest(const AnimatorParameters& parameters) {
    const Request request = std::exchange(_request, Request::None);
    if (request == Request::None) {
        return;
    }
    float seconds = 0;
    if (request == Request::CrossFade) {
        seconds = _requestDuration * CycleSeconds(_current.State, parameters);
    } else if (_requestTime == KeepTime) {
        // Play with KeepTime carries on from the current time if the state is already current, and
        // otherwise starts at 0.
        _requestTime = _requestState == _current.State ? _current.Time : 0.0f;
    }
    if (seconds > 0) {
        Enter(_next, _requestState, _requestTime);
        _transitionElapsed = 0;
        _transitionSeconds = seconds;
    } else {
        Enter(_current, _requestState, _requestTime);
        _next = Playing{};
    }
}

void LayerPlayback::Enter(Playing& playing, int state, float normalizedTime) {
    playing.State = state;
    playing.Previous = normalizedTime;
    playing.Time = normalizedTime;
    playing.Entered = true;
    playing.Unmoved = true;
}

void LayerPlayback::Move(Playing& playing, float deltaTime,
                         const AnimatorParameters& parameters) const {
    // The first move after entry leaves Previous at the entry time and Entered set, so CanTake can
    // count an exit time lying exactly there.
    if (playing.Unmoved) {
        playing.Unmoved = false;
    } else {
        playing.Previous = playing.Time;
        playing.Entered = false;
    }
    playing.Time +=
        deltaTime * StateAt(playing.State).Speed / MotionLength(playing.State, parameters);
}

void LayerPlayback::TakeTransitions(AnimatorParameters& parameters) {
    for (const auto& transition : _layer->AnyStateTransitions) {
        // Without the self test, a condition that stays true could restart the current state on
        // each update.
        if ((transition.Destination != _current.State || transition.CanTransitionToSelf) &&
            CanTake(transition, parameters)) {
            Begin(transition, parameters);
            return;
        }
    }
    for (const auto& transition : StateAt(_current.State).Transitions) {
        if (CanTake(transition, parameters)) {
            Begin(transition, parameters);
            return;
        }
    }
}

// An exit time below 1 is met once per loop, when the time passes it; one of 1 or more once the
// time has reached it.
bool LayerPlayback::CanTake(const AnimatorController::Transition& transition,
                            const AnimatorParameters& parameters) const {
    for (const auto& condition : transition.Conditions) {
        if (!parameters.Holds(condition)) {
            return false;
        }
    }
    if (!transition.HasExitTime) {
        return true;
    }
    const float exit = transition.ExitTime;
    if (exit >= 1) {
        return _current.Time >= exit;
    }
    // Finds the first exit point after the span's start, or at it just after entry. With exit 0.75
    // and a span from 1.5, floor(0.75) + 0.75 gives 0.75, which is behind, so the threshold
    // becomes 1.75 and the time must reach it.
    const float from = _current.Previous;
    float threshold = std::floor(from - exit) + exit;
    if (threshold < from || (threshold == from && !_current.Entered)) {
        threshold += 1;
    }
    // A negative start time could yield a point before the first loop's exit, so the exit time
    // itself is the minimum.
    return std::fmax(threshold, exit) <= _current.Time;
}

void LayerPlayback::Begin(const AnimatorController::Transition& transition,
                          AnimatorParameters& parameters) {
    parameters.ConsumeTriggers(transition);
    // Measured before Enter can replace _current: a duration of 0.25 on a 2 second cycle gives 0.5
    // seconds.
    const float seconds = transition.FixedDuration
                              ? transition.Duration
                              : transition.Duration * CycleSeconds(_current.State, parameters);
    if (seconds > 0) {
        Enter(_next, transition.Destination, transition.Offset);
        _transitionElapsed = 0;
        _transitionSeconds = seconds;
    } else {
        Enter(_current, transition.Destination, transition.Offset);
    }
}

float LayerPlayback::MotionLength(int state, const AnimatorParameters& parameters) const {
    float length = 0;
    ForEachClip(state, parameters, [&](int clip, float weight) {
        // Clips of 1 and 2 seconds weighted 0.25 and 0.75 add up to 1.75 seconds.
        length += weight * _controller->Clips()[static_cast<std::size_t>(clip)]->Length();
    });
    return length;
}

float LayerPlayback::CycleSeconds(int state, const AnimatorParameters& parameters) const {
    const float speed = std::abs(StateAt(state).Speed);
    const float length = MotionLength(state, parameters);
    // A speed of 0 falls back to the unscaled length, avoiding a division by zero.
    return speed > 0 ? length / speed : length;
}

}  // namespace mm
