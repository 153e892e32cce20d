#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/LogCurrentException.h"
#include "engine/loop/Time.h"

namespace mm {

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
    }
}

// Leaves a hole while an update walk may be running; the walk closes it.
void AnimationSystem::Remove(Animator& animator) {
    const auto found = std::find(_animators.begin(), _animators.end(), &animator);
    if (found != _animators.end()) {
        *found = nullptr;
        _holes = true;
    }
}

void AnimationSystem::FixedStep() {
    UpdateAll([](const Animator& animator) -> float {
        return animator.GetUpdateMode() == UpdateMode::AnimatePhysics ? Time::FixedDeltaTime
                                                                      : -1.0f;
    });
}

void AnimationSystem::AfterUpdate() {
    UpdateAll([](const Animator& animator) -> float {
        switch (animator.GetUpdateMode()) {
            case UpdateMode::Normal:
                return Time::DeltaTime();
            case UpdateMode::UnscaledTime:
                return Time::UnscaledDeltaTime();
            case UpdateMode::AnimatePhysics:
                break;
        }
        return -1.0f;
    });
}

// `pick` gives an animator's time step in this phase, or a negative value to skip it. Animators
// enabled during the walk first update in the next one.
template <class Pick>
void AnimationSystem::UpdateAll(Pick pick) {
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i];
        if (animator == nullptr) {
            continue;
        }
        const float step = pick(*animator);
        if (step < 0) {
            continue;
        }
        try {
            animator->Update(step);
        } catch (...) {
            LogCurrentException(animator->ToString());
        }
    }
    if (_holes) {
        std::erase(_animators, nullptr);
        _holes = false;
    }
}

}  // namespace mm
