/*
 * Lets animation tests build animators from JSON text and step them either by hand or through a
 * headless engine. AnimationTest registers Panel's properties under the names that curves use,
 * hands that registry to an AnimationSystem in the engine and listens to the log. MakeAnimator
 * parses a controller and attaches it to a new object, and what goes wrong on the way shows up in
 * warnings.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/scene/SceneObject.h"

namespace mm::test {

// A component with one animatable value of each kind.
class Panel : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    Color Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) {
        _interactable = interactable;
        // Counts calls, not changes, so that a repeated write of the same value can be noticed.
        ++InteractableWrites;
    }

    int InteractableWrites = 0;

private:
    float _alpha = 1;
    Color _tint = Color::white();
    bool _interactable = true;
};

inline std::shared_ptr<const AnimatorController> ReadController(const std::string& text) {
    return AnimatorControllerReader::Read(nlohmann::json::parse(text), "Test.controller.json",
                                          "Test");
}

// An engine with the animation system, a registry that knows Panel, and warnings collected.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        registry.Add<Panel>("Panel")
            .Animatable<float>("alpha", &Panel::Alpha, &Panel::SetAlpha)
            .Animatable<Color>("color", &Panel::Tint, &Panel::SetTint)
            .Animatable<bool>("interactable", &Panel::Interactable, &Panel::SetInteractable);
        runner.GetEngine().AddSystem(std::make_unique<AnimationSystem>(&registry));
        Log::SetConsoleEnabled(false);
        _logId = Log::OnMessageReceived().AddListener(
            [this](const std::string& message, const std::string&, LogKind kind) {
                // Everything above Info is kept, errors included, so tests that compare the whole
                // list also prove that nothing else was reported.
                if (kind != LogKind::Info) {
                    warnings.push_back(message);
                }
            });
    }
    ~AnimationTest() override {
        // The listener writes into warnings, which is destroyed before runner, so it has to be
        // removed before the members go.
        Log::OnMessageReceived().RemoveListener(_logId);
        Log::SetConsoleEnabled(true);
    }

    // An animator on a new root object, driven by the frame loop unless the test calls Update.
    Animator& MakeAnimator(const std::string& controller, const std::string& name = "Animated") {
        auto& object = SceneObject::Create(name);
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(ReadController(controller));
        return animator;
    }

    // The animation system in runner's engine keeps a pointer to this registry. It is declared
    // before runner so that it is destroyed after it.
    ComponentRegistry registry;
    // Each step is 0.02 s, so Step(5) plays 0.1 s.
    HeadlessRunner runner{0.02};
    std::vector<std::string> warnings;

private:
    ListenerId _logId;
};

}  // namespace mm::test
