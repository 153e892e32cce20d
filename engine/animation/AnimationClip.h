#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace mm {

// Key-framed curves over the objects of an animated tree, events, and optionally the body
// motion of the animated object (root motion).
class AnimationClip {
public:
    // One float channel of a property: `Path` is the object below the animated one ("" for
    // itself, "Armature/Head" deeper), `Type` the component type name ("Transform",
    // "CanvasGroup", "SceneObject" for the active flag), `Property` the property with its
    // channel for vectors and colours ("localPosition.x", "color.a", "alpha", "active").
    struct Curve {
        std::string Path;
        std::string Type;
        std::string Property;
        AnimationCurve Values;
    };

    // Displacement of the body (in its own frame) and its turn about y in degrees, over the
    // clip's time.
    struct RootMotion {
        AnimationCurve X, Y, Z, Yaw;
    };

    AnimationClip(std::string name, float length, std::vector<Curve> curves,
                  std::vector<AnimationEvent> events, bool hasRootMotion = false,
                  RootMotion rootMotion = {});

    const std::string& Name() const { return _name; }
    // Seconds; at least a tiny positive length so that normalized time is defined.
    float Length() const { return _length; }
    const std::vector<Curve>& Curves() const { return _curves; }
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const { return _events; }
    bool HasRootMotion() const { return _hasRootMotion; }

    // The body's offset and turn at `time` seconds (clamped to the clip) from its pose at 0.
    Vector3 RootPositionAt(float time) const;
    float RootYawAt(float time) const;

private:
    std::string _name;
    float _length;
    std::vector<Curve> _curves;
    std::vector<AnimationEvent> _events;
    bool _hasRootMotion;
    RootMotion _root;
};

}  // namespace mm
