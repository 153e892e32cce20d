#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace mm {

// A clip that plays in a state, with its weight in the state's motion.
struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> Clip;
    float Weight = 0;
};

}  // namespace mm
