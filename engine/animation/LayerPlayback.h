#pragma once

#include <limits>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"

namespace mm {

// The running state of one layer of an animator: the current state and its normalized time,
// the transition in progress, and the Play / CrossFade request waiting for the next update.
class LayerPlayback {
public:
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    // One state taking part in the pose, with the normalized time span of the last advance.
    struct Playing {
        int State = -1;
        float Previous = 0;
        float Time = 0;
        bool Entered = false;  // the span begins at the state's entry: its start counts
        float Weight = 0;
        bool Unmoved = false;  // entered and not yet advanced
    };

    void Reset(const AnimatorController& controller, int layer);

    // Both take effect at the next Advance; a later request replaces an earlier one.
    void RequestPlay(int state, float normalizedTime);
    void RequestCrossFade(int state, float normalizedDuration, float normalizedOffset);

    // Applies the request, moves the times on by `deltaTime` seconds and takes transitions.
    void Advance(float deltaTime, AnimatorParameters& parameters);

    const Playing& Current() const { return _current; }
    // State -1 when no transition runs.
    const Playing& Next() const { return _next; }
    bool InTransition() const { return _next.State >= 0; }

    const AnimatorController::State& StateAt(int state) const {
        return _layer->States[static_cast<std::size_t>(state)];
    }
    // Seconds of one cycle of the state's motion (blend trees: the weighted lengths).
    float MotionLength(int state, const AnimatorParameters& parameters) const;
    // Calls visit(clipIndex, weight) for each clip of the state with a weight above 0.
    template <class Visit>
    void ForEachClip(int state, const AnimatorParameters& parameters, Visit&& visit) const;

private:
    void ApplyRequest(const AnimatorParameters& parameters);
    void Enter(Playing& playing, int state, float normalizedTime);
    void Move(Playing& playing, float deltaTime, const AnimatorParameters& parameters) const;
    void TakeTransitions(AnimatorParameters& parameters);
    bool CanTake(const AnimatorController::Transition& transition,
                 const AnimatorParameters& parameters) const;
    void Begin(const AnimatorController::Transition& transition, AnimatorParameters& parameters);
    float CycleSeconds(int state, const AnimatorParameters& parameters) const;

    enum class Request { None, Play, CrossFade };

    const AnimatorController* _controller = nullptr;
    const AnimatorController::Layer* _layer = nullptr;
    Playing _current;
    Playing _next;
    float _transitionElapsed = 0;
    float _transitionSeconds = 0;
    Request _request = Request::None;
    int _requestState = -1;
    float _requestTime = 0;
    float _requestDuration = 0;
};

template <class Visit>
void LayerPlayback::ForEachClip(int state, const AnimatorParameters& parameters,
                                Visit&& visit) const {
    const auto& s = StateAt(state);
    if (s.Clip >= 0) {
        visit(s.Clip, 1.0f);
        return;
    }
    const auto& children = s.BlendChildren;
    const float x = parameters.Value(s.BlendParameter);
    if (x <= children.front().Threshold || children.size() == 1) {
        visit(children.front().Clip, 1.0f);
        return;
    }
    for (std::size_t i = 1; i < children.size(); ++i) {
        const auto& low = children[i - 1];
        const auto& high = children[i];
        if (x <= high.Threshold) {
            const float span = high.Threshold - low.Threshold;
            const float t = span > 0 ? (x - low.Threshold) / span : 1.0f;
            if (t < 1) {
                visit(low.Clip, 1 - t);
            }
            if (t > 0) {
                visit(high.Clip, t);
            }
            return;
        }
    }
    visit(children.back().Clip, 1.0f);
}

}  // namespace mm
