#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/mousegen/GeneratedFile.h"

namespace mm::tools {

// The mouse's animation controller: the float "Speed" blends idle, walk and run, the bool "Jump"
// leads through "JumpStart" and "JumpEnd". Every clip carries the body forward by root motion
// at the speed of its blend threshold, so the blend moves the body at "Speed" units per second
// up to RunSpeed; the jump clips lift it and set it down again.
class MouseAnimation {
public:
    static constexpr float WalkSpeed = 1.5f;
    static constexpr float RunSpeed = 3.5f;
    // All three moving clips last one stride, so that blending keeps their feet in step and the
    // blended body speed is the blend of their speeds.
    static constexpr float StrideSeconds = 0.3f;
    static constexpr float JumpClipSeconds = 1.0f;
    // The height where a jump cut short turns round, the little it rises there, and the top of
    // a full jump.
    static constexpr float HopHeight = 0.9f;
    static constexpr float HopRise = 0.03f;
    static constexpr float JumpHeight = 1.25f;

    // Height of the body above its take-off point over the jump clips' normalized time.
    static float JumpStartHeight(float t);
    static float JumpEndHeight(float u);

    static GeneratedFile File();

private:
    // Values of the animated channels ("path|property") at a normalized time.
    using Pose = std::map<std::string, float>;
    using PoseAt = std::function<void(float t, Pose& pose)>;

    static Pose Rest();
    static nlohmann::ordered_json Clip(float seconds, int samples, const PoseAt& pose,
                                       const std::function<float(float)>& height);
    static void Idle(float t, Pose& pose);
    static void Walk(float t, Pose& pose);
    static void Run(float t, Pose& pose);
    static void JumpStart(float t, Pose& pose);
    static void JumpEnd(float t, Pose& pose);
    static nlohmann::ordered_json Layer();
};

}  // namespace mm::tools
