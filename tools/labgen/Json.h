#pragma once

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace mm::tools {

// Keys stay in the order they are written, so the files read like hand-made templates.
using Json = nlohmann::ordered_json;

// Four decimals: the files stay small and do not change with the last bits of a computation.
inline double Round(double value) {
    const double rounded = std::round(value * 10000.0) / 10000.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

inline Json ToJson(const Vector3& v) {
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

inline Json ToJson(const Color& c) {
    return Json::array({Round(c.r), Round(c.g), Round(c.b), Round(c.a)});
}

}  // namespace mm::tools
