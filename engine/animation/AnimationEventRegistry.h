#pragma once

#include <functional>
#include <string>
#include <string_view>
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
class AnimationEventRegistry {
public:
    template <class T>
    static void Register(std::string name, void (T::*operation)()) {
        Add(std::move(name), [operation](Component& c, const AnimationEvent&) {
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
        Add(std::move(name),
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

    static void ResetForTests();

private:
    // True when `component` has the operation and it ran.
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

    static void Add(std::string name, Invoker invoker);

    static std::unordered_map<std::string, std::vector<Invoker>>& Operations();
};

}  // namespace mm
