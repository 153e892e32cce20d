#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace mm {

// A state machine asset: parameters, layers of states with their motions, and transitions.
// Shared by every animator that uses it; runtime state lives in the Animator.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string Name;
        ParameterType Type = ParameterType::Float;
        float DefaultValue = 0;  // ints and bools as 0/1
        int Hash = 0;            // set by the controller
    };

    struct Condition {
        int Parameter = 0;  // index into Parameters()
        ConditionMode Mode = ConditionMode::If;
        float Threshold = 0;
    };

    struct Transition {
        int Destination = 0;  // state index in the same layer
        std::vector<Condition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 0;  // normalized time of the source
        float Duration = 0;  // normalized to the source's length, or seconds when FixedDuration
        bool FixedDuration = false;
        float Offset = 0;                  // normalized start time of the destination
        bool CanTransitionToSelf = false;  // any-state transitions only
    };

    struct BlendChild {
        int Clip = 0;  // index into Clips()
        float Threshold = 0;
    };

    struct State {
        std::string Name;
        int Clip = -1;                          // index into Clips(), or -1 for a blend tree
        int BlendParameter = -1;                // float parameter of the 1D blend tree
        std::vector<BlendChild> BlendChildren;  // sorted by threshold
        float Speed = 1;
        bool Loop = false;
        std::vector<Transition> Transitions;
        int ShortNameHash = 0;  // set by the controller
        int FullPathHash = 0;   // set by the controller
    };

    struct Layer {
        std::string Name;
        float Weight = 1;
        int DefaultState = 0;
        std::vector<State> States;
        std::vector<Transition> AnyStateTransitions;
    };

    // Indices must be in range; the reader checks content before building.
    AnimatorController(std::string name, std::vector<std::shared_ptr<const AnimationClip>> clips,
                       std::vector<Parameter> parameters, std::vector<Layer> layers);

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }

    // -1 when absent.
    int FindParameter(int hash) const;
    // A state by its short-name or full-path hash; -1 when absent.
    int FindState(int layer, int hash) const;

private:
    void Validate() const;

    std::string _name;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

}  // namespace mm
