/*
 * Stores a clip's curves and events in a form playback can rely on, and measures root motion
 * relative to the clip's start.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace mm {

namespace {

constexpr float MinimumLength = 1e-4f;

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, std::vector<Curve> curves,
                             std::vector<AnimationEvent> events, bool hasRootMotion,
                             RootMotion rootMotion)
    : _name(std::move(name)),
      _length(std::max(length, MinimumLength)),
      _curves(std::move(curves)),
      _events(std::move(events)),
      _hasRootMotion(hasRootMotion),
      _root(std::move(rootMotion)) {
    // The stable sort keeps events that share a time in their given order.
    std::stable_sort(
        _events.begin(), _events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

Vector3 AnimationClip::RootPositionAt(float time) const {
    // Subtracting the start value turns curve positions into displacement: a curve going from 5 to
    // 7 yields 2.
    return {_root.X.Evaluate(time) - _root.X.Evaluate(0),
            _root.Y.Evaluate(time) - _root.Y.Evaluate(0),
            _root.Z.Evaluate(time) - _root.Z.Evaluate(0)};
}

float AnimationClip::RootYawAt(float time) const {
    return _root.Yaw.Evaluate(time) - _root.Yaw.Evaluate(0);
}

}  // namespace mm
