#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace mm {

class Component;
class SceneObject;

// The operations that animation events may call, by name, per component type. A clip's event
// calls the operation of its name on every component of the animated object that has one:
//
//     AnimationEventRegistry::Register<GoalIntroView>("AnimatePoints",
//                                                     &GoalIntroView::AnimatePoints);
//
// Like the component types themselves these are facts of the program, not of one engine: a type
// has one operation per name, and registering it again replaces the earlier one.
class AnimationEventRegistry {
public:
    template <class T>
    static void Register(std::string name, void (T::*operation)()) {
        Add(std::move(name), typeid(T), [operation](Component& c, const AnimationEvent&) {
            auto* target = dynamic_cast<T*>(&c);
            if (target != nullptr) {
                (target->*operation)();
            }
            return target != nullptr;
        });
    }
    // For operations that read the event's parameters.
    template <class T>
    static void Register(std::string name,
                         std::function<void(T&, const AnimationEvent&)> operation) {
        Add(std::move(name), typeid(T),
            [operation = std::move(operation)](Component& c, const AnimationEvent& event) {
                auto* target = dynamic_cast<T*>(&c);
                if (target != nullptr) {
                    operation(*target, event);
                }
                return target != nullptr;
            });
    }

    // Calls the event's operation on the components of `object`; false when none has it. An
    // operation that throws is logged, and the others still run.
    static bool Dispatch(SceneObject& object, const AnimationEvent& event);

private:
    // True when `component` has the operation and it ran.
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;
    struct Operation {
        std::type_index Type;
        Invoker Invoke;
    };

    static void Add(std::string name, std::type_index type, Invoker invoker);

    // Per name, in the order the types were first registered.
    static std::unordered_map<std::string, std::vector<Operation>>& Operations();
};

}  // namespace mm
