/*
 * Reads a JSON object of overrides once, in the constructor, and answers typed lookups from it. A
 * getter gives Find its key and a type predicate; Find returns a pointer to the stored value or
 * null, and null makes the getter return the caller's default. A file that cannot be used becomes
 * an empty object, so lookups need no error path of their own.
 */
#include "engine/platform/RemoteConfig.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace mm {

namespace {

using nlohmann::json;

// The unsigned test must come first, because is_number_integer is also true for unsigned values,
// and a huge one read as int64 could turn negative and pass. 2147483647 is accepted and 2147483648
// is not; 20.0 is a float and fails both tests.
bool IsInt(const json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max();
    }
    return false;
}

bool IsNumber(const json& value) {
    return value.is_number();
}

bool IsString(const json& value) {
    return value.is_string();
}

bool IsBool(const json& value) {
    return value.is_boolean();
}

json ReadOverrides(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text =
            RegularFile::ReadIfPresent(file, RemoteConfig::MaxFileBytes);
        if (!text) {
            return json::object();
        }
        json overrides = json::parse(*text);
        if (!overrides.is_object()) {
            // Caught just below, so a wrong shape is logged and replaced in the same way as a
            // failed read or parse.
            throw std::runtime_error("the file holds no JSON object");
        }
        return overrides;
    } catch (const std::exception& e) {
        Log::Error(
            std::string("RemoteConfig: ignored the overrides file, the defaults hold: ") + e.what(),
            file.string());
        return json::object();
    }
}

}  // namespace

RemoteConfig::RemoteConfig(const std::filesystem::path& overridesFile)
    : _overrides(std::make_unique<const json>(ReadOverrides(overridesFile))) {}

// Defined here because the header only forward-declares json, and deleting it needs the complete
// type.
RemoteConfig::~RemoteConfig() = default;

int RemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    const json* value = Find(key, IsInt, "an int");
    return value != nullptr ? value->get<int>() : defaultValue;
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    // Integers pass too: an override of 20 is read as 20.0f.
    const json* value = Find(key, IsNumber, "a number");
    return value != nullptr ? value->get<float>() : defaultValue;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* value = Find(key, IsString, "a string");
    return value != nullptr ? value->get<std::string>() : std::string(defaultValue);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const json* value = Find(key, IsBool, "a bool");
    return value != nullptr ? value->get<bool>() : defaultValue;
}

bool RemoteConfig::HasKey(std::string_view key) const {
    // Tests presence only. A key whose value has the wrong type counts here, although the getter
    // for it returns the default.
    return _overrides->contains(key);
}

// The pointer leads into _overrides, which never changes after construction, so it is good for the
// life of this object. A missing key is silent; a wrong type is logged at each lookup.
const json* RemoteConfig::Find(std::string_view key, bool (*accepts)(const json&),
                               std::string_view typeName) const {
    const auto found = _overrides->find(key);
    if (found == _overrides->end()) {
        return nullptr;
    }
    if (!accepts(*found)) {
        Log::Warning("RemoteConfig: \"" + std::string(key) + "\" is not " + std::string(typeName) +
                     "; the default holds");
        return nullptr;
    }
    return &*found;
}

}  // namespace mm
