#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/IStoredSettings.h"
#include "engine/platform/SqliteStore.h"

namespace mm {

// Stored settings in a SQLite file (normally "settings.sqlite" in the data directory). All
// values are read at construction; Save writes the changes in one transaction. Changes not yet
// saved are saved when the object is destroyed (a normal exit), and lost in a crash. A file
// that cannot be used is handled as SqliteStore describes; Save then answers false. Main
// thread only.
class StoredSettings final : public IStoredSettings {
public:
    static constexpr std::string_view FileName = "settings.sqlite";

    explicit StoredSettings(const std::filesystem::path& file);
    ~StoredSettings() override;

    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    bool Save() override;

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(const char* call, std::string_view key, Value value);
    void LoadAll();
    void WritePending();

    SqliteStore _store;
    std::map<std::string, Value, std::less<>> _values;
    // Keys changed since the last Save; none means the key was deleted.
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
};

}  // namespace mm
