/*
 * Takes ownership of a state machine's clips, parameters and layers, derives the hashes and the
 * blend order that lookups rely on, and rejects data whose indices do not fit together. All of
 * this happens in the constructor, so an object that exists has passed Validate and its stored
 * indices can be used without further checks. The two Find methods then turn a hash into an index
 * by a linear search, where the first match wins.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/StringToHash.h"

namespace mm {

namespace {

void Require(bool rule, const std::string& what) {
    if (!rule) {
        throw std::invalid_argument("AnimatorController: " + what);
    }
}

}  // namespace

AnimatorController::AnimatorController(std::string name,
                                       std::vector<std::shared_ptr<const AnimationClip>> clips,
                                       std::vector<Parameter> parameters, std::vector<Layer> layers)
    : _name(std::move(name)),
      _clips(std::move(clips)),
      _parameters(std::move(parameters)),
      _layers(std::move(layers)) {
    // Hashes are computed here from the names, so a value the caller left in Hash is overwritten.
    for (auto& parameter : _parameters) {
        parameter.Hash = StringToHash(parameter.Name);
    }
    for (auto& layer : _layers) {
        for (auto& state : layer.States) {
            state.ShortNameHash = StringToHash(state.Name);
            // Both forms are kept so that FindState accepts either: state "Run" in layer "Base" is
            // found by the hash of "Run" and by that of "Base.Run".
            state.FullPathHash = StringToHash(layer.Name + "." + state.Name);
            // The sort is stable, so children with equal thresholds keep the order they were given
            // in.
            std::stable_sort(
                state.BlendChildren.begin(), state.BlendChildren.end(),
                [](const BlendChild& a, const BlendChild& b) { return a.Threshold < b.Threshold; });
        }
    }
    Validate();
}

void AnimatorController::Validate() const {
    const auto clipCount = static_cast<int>(_clips.size());
    const auto parameterCount = static_cast<int>(_parameters.size());
    for (const auto& clip : _clips) {
        Require(clip != nullptr, "a clip is null");
    }
    // Destinations are indices within one layer, hence the state count is passed in per layer,
    // while condition parameters are shared by the whole controller.
    const auto checkTransitions = [&](const std::vector<Transition>& transitions, int states) {
        for (const auto& transition : transitions) {
            Require(transition.Destination >= 0 && transition.Destination < states,
                    "a transition's destination is not a state of its layer");
            for (const auto& condition : transition.Conditions) {
                Require(condition.Parameter >= 0 && condition.Parameter < parameterCount,
                        "a condition's parameter does not exist");
            }
        }
    };
    for (const auto& layer : _layers) {
        const auto states = static_cast<int>(layer.States.size());
        Require(states > 0, "layer \"" + layer.Name + "\" has no states");
        Require(layer.DefaultState >= 0 && layer.DefaultState < states,
                "layer \"" + layer.Name + "\" has no such default state");
        checkTransitions(layer.AnyStateTransitions, states);
        for (const auto& state : layer.States) {
            checkTransitions(state.Transitions, states);
            const bool clip = state.Clip >= 0 && state.Clip < clipCount;
            // A tree counts only when Clip is negative. A Clip of 5 with 3 clips therefore fails
            // even if the state also has valid blend children.
            const bool tree = state.Clip < 0 && state.BlendParameter >= 0 &&
                              state.BlendParameter < parameterCount && !state.BlendChildren.empty();
            Require(clip || tree,
                    "state \"" + state.Name + "\" has neither a clip nor a blend tree");
            for (const auto& child : state.BlendChildren) {
                Require(child.Clip >= 0 && child.Clip < clipCount,
                        "a blend child of \"" + state.Name + "\" has no clip");
            }
        }
    }
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].Hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    // A negative layer becomes a huge unsigned index, so at() throws std::out_of_range for it just
    // as for one past the end.
    const auto& states = _layers.at(static_cast<std::size_t>(layer)).States;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].ShortNameHash == hash || states[i].FullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace mm
