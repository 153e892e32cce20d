/*
 * Turns numbers, vectors and colours into JSON values and lays whole documents out as text. Text
 * starts the recursive Write at indent 0; Write appends to one shared string and reads the current
 * column back from it to choose between a single line and a broken-up block.
 */
#include "tools/scenegen/SceneJson.h"

#include <cmath>

namespace mm::tools {

namespace {

constexpr std::size_t LineWidth = 110;

}  // namespace

// Rounds to four decimals, so 0.123456 becomes 0.1235. A tiny negative such as -0.00001 rounds to
// -0.0, which the integer cast turns into 0. The 1e9 bound keeps that cast well inside the range
// of long long; larger values stay floating point.
SceneJson::Json SceneJson::Number(double value) {
    const double rounded = std::round(value * 10000.0) / 10000.0;
    // No "-0" in the files; whole numbers without a fraction.
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) {
        return static_cast<long long>(rounded);
    }
    return rounded;
}

SceneJson::Json SceneJson::Vector(double x, double y, double z) {
    return {Number(x), Number(y), Number(z)};
}

SceneJson::Json SceneJson::Colour(double r, double g, double b, double a) {
    Json colour = {Number(r), Number(g), Number(b)};
    // Alpha is left out when it is 1, so an opaque colour has three elements and others have four.
    if (a != 1) {
        colour.push_back(Number(a));
    }
    return colour;
}

std::string SceneJson::Text(const Json& json) {
    std::string out;
    Write(json, 0, out);
    return out + "\n";
}

void SceneJson::Write(const Json& json, int indent, std::string& out) {
    const std::string flat = json.dump(-1, ' ', false);
    // Spaces after the separators, as a person writes them.
    std::string spaced;
    // Separators inside a string are part of its text and get no space.
    bool inString = false;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const char c = flat[i];
        spaced += c;
        if (c == '"' && (i == 0 || flat[i - 1] != '\\')) {
            inString = !inString;
        }
        if (!inString && (c == ',' || c == ':')) {
            spaced += ' ';
        }
    }
    // The column counts what already stands on this line, including the indent and key the caller
    // wrote before recursing.
    const std::size_t lineEnd = out.rfind('\n');
    const std::size_t column = out.size() - (lineEnd == std::string::npos ? 0 : lineEnd + 1);
    // Scalars and empty containers cannot be split, so they stay on the line whatever its width.
    if (!json.is_structured() || json.empty() || column + spaced.size() < LineWidth) {
        out += spaced;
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
        // Only object members have a key; dumping it as JSON adds the quotes and escapes.
        if (object) {
            out += Json(it.key()).dump() + ": ";
        }
        Write(it.value(), indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace mm::tools
