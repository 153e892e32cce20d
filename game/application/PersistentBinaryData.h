#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "game/application/BinarySerializer.h"
#include "game/application/PersistentFile.h"

namespace mm::game {

// The first version of the save file: a record T in the binary object format, scrambled with
// the device identifier. It can only be loaded, to carry its values over.
template <class T>
class PersistentBinaryData {
public:
    // Touches no file.
    PersistentBinaryData(std::filesystem::path configFile, std::string deviceId)
        : _file(std::move(configFile), true, std::move(deviceId)) {}

    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file.FilePath(); }

    // The record in memory: a default T until a load replaces it.
    [[nodiscard]] T& Data() { return _data; }
    [[nodiscard]] const T& Data() const { return _data; }

    // True when a record was read into Data, from the file or, when the file is missing or
    // unreadable, from its backup (where a save interrupted during the migration leaves it);
    // false otherwise, with Data as it was. Never throws.
    [[nodiscard]] bool Load() {
        return _file.Load(
            [this](std::string_view bytes) { _data = BinarySerializer::Deserialize<T>(bytes); });
    }

private:
    PersistentFile _file;
    T _data{};
};

}  // namespace mm::game
