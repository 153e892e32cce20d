#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/render/QualityLevel.h"

namespace mm {

// The render quality levels, cheapest first, and the one the running engine uses:
//   "Low"    the 3D scene at half resolution, no image effects;
//   "Medium" full resolution, no image effects;
//   "High"   full resolution with the cameras' image effects (the default).
// A change takes effect with the next camera drawn. None of the levels changes the window or
// its buffers, so there is no costly part of a change to put off.
class QualitySettings {
public:
    static constexpr int DefaultLevel = 2;

    static std::span<const QualityLevel> Levels();
    // The default when no engine runs.
    static int GetQualityLevel();
    static const QualityLevel& Current() { return Levels()[GetQualityLevel()]; }
    // Throws std::out_of_range for an index that is not a level.
    static void SetQualityLevel(int index);
    // The level of that name, compared without regard to case.
    static std::optional<int> Find(std::string_view name);
};

}  // namespace mm
