#pragma once

#include <string>
#include <string_view>

namespace mm {

// Remote settings read with the caller's built-in default: the default holds when the key has
// no value, or a value of another type.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
};

}  // namespace mm
