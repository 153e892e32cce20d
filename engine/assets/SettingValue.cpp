/*
 * Holds the non-template parts of reading setting values: numbers, number lists, paths, colours
 * and bounds. The larger readers rest on ReadFloat, so list colours and bounds share its range
 * check, while hex colours go through HexByte instead. Malformed input leaves as a SettingError
 * that says what was expected but not where.
 */
#include "engine/assets/SettingValue.h"

#include <charconv>

namespace mm {

namespace detail {

// Accepts integers as well as fractions. The range is checked on the double because converting a
// value beyond float's range is undefined: 1e39 is a finite double but exceeds the float maximum
// of about 3.4e38, so it throws.
float ReadFloat(const nlohmann::json& value) {
    if (!value.is_number()) {
        throw SettingError("expected a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw SettingError("the number is out of range");
    }
    return static_cast<float>(number);
}

std::vector<float> ReadFloats(const nlohmann::json& value, std::size_t count) {
    if (!value.is_array() || value.size() != count) {
        throw SettingError("expected a list of " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    numbers.reserve(count);
    for (const auto& item : value) {
        numbers.push_back(ReadFloat(item));
    }
    return numbers;
}

std::string ReadPath(const nlohmann::json& value) {
    if (!value.is_string()) {
        throw SettingError("expected a path inside the tree");
    }
    return value.get<std::string>();
}

void FailReference(const std::string& path, std::string_view what) {
    throw SettingError("no " + std::string(what) + " at the path \"" + path + "\" in the tree");
}

}  // namespace detail

namespace {

float HexByte(std::string_view text) {
    unsigned value = 0;
    // from_chars stops quietly at the first character that is no hex digit, so "1G" parses as 1
    // without an error. Comparing `end` with the end of the text refuses such input. "80" gives
    // 128 / 255, about 0.502.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw SettingError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return static_cast<float>(value) / 255.0f;
}

Color ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw SettingError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // The length was checked above, so these offsets exist. "#FF8000" has 7 characters and gives
    // red 1, green 0.502, blue 0 and the default alpha 1.
    const float alpha = text.size() == 9 ? HexByte(text.substr(7, 2)) : 1.0f;
    return {HexByte(text.substr(1, 2)), HexByte(text.substr(3, 2)), HexByte(text.substr(5, 2)),
            alpha};
}

}  // namespace

Color SettingValue<Color>::Read(const nlohmann::json& value, ReadContext&) {
    if (value.is_string()) {
        return ParseHexColor(value.get<std::string>());
    }
    // Whatever is not a four-item list is read as three numbers, so a list of five fails with
    // "expected a list of 3 numbers".
    const std::size_t count = value.is_array() && value.size() == 4 ? 4 : 3;
    const auto c = detail::ReadFloats(value, count);
    return {c[0], c[1], c[2], count == 4 ? c[3] : 1.0f};
}

Bounds SettingValue<Bounds>::Read(const nlohmann::json& value, ReadContext& context) {
    // Exactly two members with both names present leaves no room for an unknown key.
    if (!value.is_object() || value.size() != 2 || !value.contains("center") ||
        !value.contains("size")) {
        throw SettingError("expected {\"center\": [x, y, z], \"size\": [x, y, z]}");
    }
    return {SettingValue<Vector3>::Read(value["center"], context),
            SettingValue<Vector3>::Read(value["size"], context)};
}

}  // namespace mm
