#pragma once

#include <string>
#include <string_view>

namespace mm {

// The device's persistent key-value store of ints, floats and strings. A key holds one value
// of one type: reading it as another type gives the caller's default, and setting it with
// another type replaces it. Changes are visible at once and durable after Save.
class IStoredSettings {
public:
    virtual ~IStoredSettings() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;

    // An empty key is a programmer's error (std::invalid_argument).
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Makes every change so far durable, all of them or none. False (and logged) when they
    // could not be written; they then stay pending for the next Save.
    virtual bool Save() = 0;
};

}  // namespace mm
