#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace mm::tools {

// The JSON of generated scenes, templates, meshes and materials: keys in the order written,
// numbers rounded to four decimals (so that every run writes the same text), and text that
// reads like a hand-made file.
class SceneJson {
public:
    using Json = nlohmann::ordered_json;

    static Json Number(double value);
    static Json Vector(double x, double y, double z);
    static Json Colour(double r, double g, double b, double a = 1);

    // Two-space indents; a value that fits on what is left of its line stays on it.
    static std::string Text(const Json& json);

private:
    static void Write(const Json& json, int indent, std::string& out);
};

}  // namespace mm::tools
