#pragma once

#include <vector>

namespace mm {

// A key-framed float curve. Between two keys the value follows the left key's interpolation;
// before the first key and after the last it holds the end value.
class AnimationCurve {
public:
    enum class Interpolation { Linear, Constant, Smooth };

    struct Key {
        float Time = 0;
        float Value = 0;
        Interpolation Mode = Interpolation::Linear;
    };

    AnimationCurve() = default;
    // Keys must be in strictly increasing time order.
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().Time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace mm
