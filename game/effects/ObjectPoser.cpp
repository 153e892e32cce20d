/*
 * Freezes an animator at one moment of an animation, from Start or on request. The animator is
 * looked up on first use, so posing does not depend on Start having run.
 */
#include "game/effects/ObjectPoser.h"

namespace mm::game {

void ObjectPoser::SetAnimationPose(const std::string& animationName, int layer,
                                   float normalizedTime) {
    Animator* animator = GetAnimator();
    if (animator == nullptr) {
        return;
    }
    animator->SetSpeed(0);
    animator->Play(animationName, layer, normalizedTime);
    // A zero-length update applies the pose now without moving time on.
    animator->Update(0);
}

void ObjectPoser::Start() {
    if (!AnimationName.empty()) {
        SetAnimationPose(AnimationName, Layer, NormalizedAnimationTime);
    }
}

Animator* ObjectPoser::GetAnimator() {
    if (!_animator) {
        _animator = Ref<Animator>(GetComponentInChildren<Animator>(true));
    }
    return _animator.Get();
}

}  // namespace mm::game
