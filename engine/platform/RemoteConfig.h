#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/platform/IRemoteConfig.h"

namespace mm {

// Remote settings from a JSON file of overrides (normally "remote-config.json" in the data
// directory), read once at construction: one object whose members override the defaults, e.g.
// {"RunPrice": 20, "LogError": true, "StartupAd": "Video"}. An int is read from an integer
// within the int range, a float from any number, a string from a string, a bool from true or
// false; a value of another type logs a warning and the default holds. A missing file means
// no overrides; a file that is not such an object (or over 1 MiB) logs an error, and all
// defaults hold.
class RemoteConfig final : public IRemoteConfig {
public:
    static constexpr std::string_view FileName = "remote-config.json";
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    explicit RemoteConfig(const std::filesystem::path& overridesFile);
    ~RemoteConfig() override;

    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    bool HasKey(std::string_view key) const override;

private:
    // The override of `key` when it exists and `accepts` it; else none, with a warning when
    // a value of the wrong type was there.
    const nlohmann::json* Find(std::string_view key, bool (*accepts)(const nlohmann::json&),
                               std::string_view typeName) const;

    std::unique_ptr<const nlohmann::json> _overrides;
};

}  // namespace mm
