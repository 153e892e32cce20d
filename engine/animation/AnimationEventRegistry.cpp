#include "engine/animation/AnimationEventRegistry.h"

#include "engine/core/LogCurrentException.h"
#include "engine/scene/SceneObject.h"

namespace mm {

std::unordered_map<std::string, std::vector<AnimationEventRegistry::Invoker>>&
AnimationEventRegistry::Operations() {
    static std::unordered_map<std::string, std::vector<Invoker>> s_operations;
    return s_operations;
}

void AnimationEventRegistry::Add(std::string name, Invoker invoker) {
    Operations()[std::move(name)].push_back(std::move(invoker));
}

bool AnimationEventRegistry::Dispatch(SceneObject& object, const AnimationEvent& event) {
    const auto found = Operations().find(event.FunctionName);
    if (found == Operations().end()) {
        return false;
    }
    bool received = false;
    // Indices: an operation may add components to the object.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        for (const auto& invoker : found->second) {
            try {
                received = invoker(component, event) || received;
            } catch (...) {
                received = true;
                LogCurrentException(component.ToString());
            }
        }
    }
    return received;
}

void AnimationEventRegistry::ResetForTests() {
    Operations().clear();
}

}  // namespace mm
