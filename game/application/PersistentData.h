#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "game/application/PersistentFile.h"
#include "game/application/XmlSerializer.h"

namespace mm::game {

// One saved record T in one file, as the XML of XmlSerializer, scrambled with the device
// identifier when `encrypted` (the game always scrambles). The file handling, its backup and
// its crash safety are PersistentFile's. Not copyable or movable: hold it by pointer to share.
template <class T>
class PersistentData {
public:
    // Touches no file.
    PersistentData(std::filesystem::path configFile, bool encrypted, std::string deviceId)
        : _file(std::move(configFile), encrypted, std::move(deviceId)) {}

    [[nodiscard]] bool Encrypted() const { return _file.Encrypted(); }
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file.FilePath(); }

    // The record in memory: a default T until a load replaces it.
    [[nodiscard]] T& Data() { return _data; }
    [[nodiscard]] const T& Data() const { return _data; }

    // True when a record was read into Data, from the file or, when the file is missing or
    // unreadable, from its backup; false otherwise, with Data as it was. Never throws.
    [[nodiscard]] bool Load() {
        return _file.Load(
            [this](std::string_view xml) { _data = XmlSerializer::Deserialize<T>(xml); });
    }

    // True when Data was written in full; false when it could not be written, with the
    // previous file in place. Throws what serializing Data throws, and
    // std::filesystem::filesystem_error when the old file cannot be moved to the backup.
    [[nodiscard]] bool Save() { return _file.Save(XmlSerializer::Serialize(_data)); }

private:
    PersistentFile _file;
    T _data{};
};

}  // namespace mm::game
