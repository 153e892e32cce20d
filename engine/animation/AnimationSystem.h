#pragma once

#include <vector>

#include "engine/loop/EngineSystem.h"

namespace mm {

class Animator;
class ComponentRegistry;

// Advances the enabled animators: those that animate physics in each fixed step, the others
// after the update hooks (on game time, or real time for UpdateMode::UnscaledTime).
//
// Add it to the engine before the physics system: systems run in the order they were added,
// and root motion must reach the rigid bodies before the world steps.
class AnimationSystem final : public EngineSystem {
public:
    // `registry` resolves the animatable properties of components; null leaves only transforms
    // and active flags animatable. It must outlive the system.
    explicit AnimationSystem(const ComponentRegistry* registry = nullptr) : _registry(registry) {}

    const ComponentRegistry* Registry() const { return _registry; }

    void FixedStep() override;
    void AfterUpdate() override;

    // Called by animators when they are enabled and disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    template <class Pick>
    void UpdateAll(Pick pick);

    const ComponentRegistry* _registry;
    std::vector<Animator*> _animators;
    bool _holes = false;
};

}  // namespace mm
