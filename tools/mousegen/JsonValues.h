#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace mm::tools {

// Numbers rounded to four decimals, so that the files read well and every run writes the same
// text.
class JsonValues {
public:
    static nlohmann::ordered_json Number(double value);
    static nlohmann::ordered_json Vector(const Vector3& value);
    static nlohmann::ordered_json Colour(const Color& value);
    // Two-space indented text with a final newline; lists of numbers (and lists of such lists)
    // stay on one line.
    static std::string Text(const nlohmann::ordered_json& json);

private:
    static bool IsFlat(const nlohmann::ordered_json& json);
    static void Write(const nlohmann::ordered_json& json, int indent, std::string& out);
};

}  // namespace mm::tools
