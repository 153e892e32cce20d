#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace mm {

// The live values of a controller's parameters (ints and bools stored as floats).
class AnimatorParameters {
public:
    void Reset(const AnimatorController* controller);

    float Value(int index) const { return _values[static_cast<std::size_t>(index)]; }
    void SetValue(int index, float value) { _values[static_cast<std::size_t>(index)] = value; }
    int Count() const { return static_cast<int>(_values.size()); }

    bool Holds(const AnimatorController::Condition& condition) const;
    // Clears the triggers a transition's conditions name: a fired transition consumes them.
    void ConsumeTriggers(const AnimatorController::Transition& transition);

private:
    const AnimatorController* _controller = nullptr;
    std::vector<float> _values;
};

}  // namespace mm
