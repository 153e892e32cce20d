/*
 * Samples a key-framed curve by finding the two keys around a time and blending between them.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>

namespace mm {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        // The negated test also rejects NaN times, and equal times that would make Evaluate divide
        // by zero.
        if (!(_keys[i].Time > _keys[i - 1].Time)) {
            throw std::invalid_argument(
                "AnimationCurve: key times must be in strictly increasing order");
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // The early returns leave a time strictly inside the curve, so a key exists on both sides.
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Key& key) { return t < key.Time; });
    const Key& b = *right;
    const Key& a = *(right - 1);
    float t = (time - a.Time) / (b.Time - a.Time);
    switch (a.Mode) {
        case Interpolation::Constant:
            return a.Value;
        case Interpolation::Smooth:
            // Eases in and out with zero slope at both keys: 0.25 becomes 0.15625.
            t = t * t * (3.0f - 2.0f * t);
            break;
        case Interpolation::Linear:
            break;
    }
    return a.Value + (b.Value - a.Value) * t;
}

}  // namespace mm
