/*
 * Keeps one float per controller parameter, in the controller's order, so a condition's parameter
 * index addresses both lists. Reset must bind a controller before conditions are tested or
 * triggers consumed.
 */
#include "engine/animation/AnimatorParameters.h"

namespace mm {

// The controller is kept by pointer and must stay alive while it is bound here; null leaves no
// values to index.
void AnimatorParameters::Reset(const AnimatorController* controller) {
    _controller = controller;
    _values.clear();
    if (controller != nullptr) {
        for (const auto& parameter : controller->Parameters()) {
            _values.push_back(parameter.DefaultValue);
        }
    }
}

bool AnimatorParameters::Holds(const AnimatorController::Condition& condition) const {
    using Mode = AnimatorController::ConditionMode;
    const float value = Value(condition.Parameter);
    switch (condition.Mode) {
        case Mode::If:
            return value != 0;
        case Mode::IfNot:
            return value == 0;
        case Mode::Greater:
            return value > condition.Threshold;
        case Mode::Less:
            return value < condition.Threshold;
        case Mode::Equals:
            return value == condition.Threshold;
        case Mode::NotEqual:
            return value != condition.Threshold;
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorController::Transition& transition) {
    for (const auto& condition : transition.Conditions) {
        const auto& parameter =
            _controller->Parameters()[static_cast<std::size_t>(condition.Parameter)];
        // Only triggers are cleared; a bool or number in the same condition list keeps its value
        // and can hold again.
        if (parameter.Type == AnimatorController::ParameterType::Trigger) {
            SetValue(condition.Parameter, 0);
        }
    }
}

}  // namespace mm
