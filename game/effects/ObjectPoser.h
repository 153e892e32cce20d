#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm::game {

// Freezes an animated object in one pose of one of its animations.
class ObjectPoser final : public Component {
public:
    std::string AnimationName;
    int Layer = 0;
    float NormalizedAnimationTime = 0;

    // Stops the animator (speed 0) and shows `animationName` on `layer` at `normalizedTime`
    // at once. Without an animator on the object or below it, nothing happens.
    void SetAnimationPose(const std::string& animationName, int layer, float normalizedTime);

protected:
    // The pose set in the object's settings is the one it shows.
    void Start() override;

private:
    Animator* GetAnimator();

    Ref<Animator> _animator;
};

}  // namespace mm::game
