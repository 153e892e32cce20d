/*
 * Keeps the program-wide table from event names to operations and calls the matching ones on an
 * object's components.
 */
#include "engine/animation/AnimationEventRegistry.h"

#include <algorithm>

#include "engine/core/LogCurrentException.h"
#include "engine/scene/SceneObject.h"

namespace mm {

std::unordered_map<std::string, std::vector<AnimationEventRegistry::Operation>>&
AnimationEventRegistry::Operations() {
    // Created on first use, so registrations made during static initialization find it ready.
    static std::unordered_map<std::string, std::vector<Operation>> s_operations;
    return s_operations;
}

void AnimationEventRegistry::Add(std::string name, std::type_index type, Invoker invoker) {
    std::vector<Operation>& operations = Operations()[std::move(name)];
    const auto known = std::find_if(operations.begin(), operations.end(),
                                    [type](const Operation& o) { return o.Type == type; });
    if (known != operations.end()) {
        // Replacing in place keeps the type's position in the calling order.
        known->Invoke = std::move(invoker);
    } else {
        operations.push_back({type, std::move(invoker)});
    }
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
        for (const auto& operation : found->second) {
            try {
                // Invoke stands before the || so that it still runs once an earlier component has
                // received the event.
                received = operation.Invoke(component, event) || received;
            } catch (...) {
                // A throwing operation counts as received: the event had a target, so the caller
                // should not report it as unclaimed.
                received = true;
                LogCurrentException(component.ToString());
            }
        }
    }
    return received;
}

}  // namespace mm
