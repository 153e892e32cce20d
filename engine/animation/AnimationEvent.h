#pragma once

#include <string>

namespace mm {

// A call placed at a time of a clip: when playback passes it, the operation registered under
// FunctionName is called on the animated object's components.
struct AnimationEvent {
    float Time = 0;  // seconds into the clip
    std::string FunctionName;
    std::string StringParameter;
    float FloatParameter = 0;
    int IntParameter = 0;
};

}  // namespace mm
