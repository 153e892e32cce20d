/*
 * Prepares numbers for the generated JSON and lays the document out as text. Values are rounded
 * while the JSON is built, through Number, and Text then writes the tree recursively without
 * changing them. The ordered JSON type keeps keys in the order they were inserted, so the output
 * follows the building code.
 */
#include "tools/mousegen/JsonValues.h"

#include <cmath>

namespace mm::tools {

nlohmann::ordered_json JsonValues::Number(double value) {
    // 0.123456 becomes 1234.56, then 1235, then 0.1235.
    const double rounded = std::round(value * 10000.0) / 10000.0;
    // No "-0" in the files.
    return rounded == 0.0 ? 0.0 : rounded;
}

nlohmann::ordered_json JsonValues::Vector(const Vector3& value) {
    return {Number(value.x), Number(value.y), Number(value.z)};
}

nlohmann::ordered_json JsonValues::Colour(const Color& value) {
    return {Number(value.r), Number(value.g), Number(value.b), Number(value.a)};
}

std::string JsonValues::Text(const nlohmann::ordered_json& json) {
    std::string out;
    Write(json, 0, out);
    return out + "\n";
}

// An object at any depth makes a list not flat, while [[0, 1], [2, 3]] is flat.
bool JsonValues::IsFlat(const nlohmann::ordered_json& json) {
    if (!json.is_array()) {
        return !json.is_object();
    }
    for (const auto& element : json) {
        if (element.is_object() || (element.is_array() && !IsFlat(element))) {
            return false;
        }
    }
    return true;
}

void JsonValues::Write(const nlohmann::ordered_json& json, int indent, std::string& out) {
    // An empty object is not flat, but it also goes through dump and comes out as "{}" rather than
    // as two lines.
    if (IsFlat(json) || json.empty()) {
        out += json.dump();
        return;
    }
    const bool object = json.is_object();
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        out += first ? "" : ",\n";
        first = false;
        out += inner;
        if (object) {
            // Passing the key through a JSON string adds the quotes and any escapes.
            out += nlohmann::ordered_json(it.key()).dump() + ": ";
        }
        Write(it.value(), indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace mm::tools
