/*
 * Hashes the mouse's animation names once, during static initialization, so that the state tests
 * compare integers, not strings. Both tests match the full path, which is why the two state names
 * carry their layer as a prefix.
 */
#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StringToHash.h"

namespace mm::game {

// The mouse's animation parameters and jump states, by name hash.
class AnimationNames {
public:
    static inline const int Speed = StringToHash("Speed");
    static inline const int Jump = StringToHash("Jump");
    static inline const int JumpStart = StringToHash("Base Layer.JumpStart");
    static inline const int JumpEnd = StringToHash("Base Layer.JumpEnd");

    static bool IsJumpStart(const AnimatorStateInfo& stateInfo) {
        return stateInfo.FullPathHash == JumpStart;
    }
    static bool IsJumpEnd(const AnimatorStateInfo& stateInfo) {
        return stateInfo.FullPathHash == JumpEnd;
    }
};

}  // namespace mm::game
