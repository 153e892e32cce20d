// The remote-config reader on arbitrary bytes in its file. It never throws: a file it cannot use
// leaves every default. Each key of the file, read as every type, gives the override when it is
// of that type and the default otherwise.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/RemoteConfig.h"

namespace {

// The file the reader reads, in a folder of its own for the process.
class ConfigFile {
public:
    ConfigFile()
        : _folder(std::filesystem::temp_directory_path() /
                  ("mm-remote-config-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_folder);
        mm::Log::SetConsoleEnabled(false);
    }
    ~ConfigFile() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::filesystem::path Write(const std::uint8_t* data, std::size_t size) const {
        const std::filesystem::path file = _folder / "remote-config.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }

private:
    std::filesystem::path _folder;
};

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ConfigFile file;
    const mm::RemoteConfig config(file.Write(data, size));
    const auto parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!parsed.is_object()) {
        Check(!config.HasKey("RunPrice") && config.GetInt("RunPrice", 7) == 7);
        return 0;
    }
    for (const auto& [key, value] : parsed.items()) {
        Check(config.HasKey(key));
        // A key given twice holds its last value in both readers.
        if (value.is_boolean()) {
            Check(config.GetBool(key, !value.get<bool>()) == value.get<bool>());
        } else {
            Check(config.GetBool(key, true) && !config.GetBool(key, false));
        }
        if (value.is_string()) {
            Check(config.GetString(key, "") == value.get<std::string>());
        } else {
            Check(config.GetString(key, "default") == "default");
        }
        if (!value.is_number()) {
            Check(config.GetFloat(key, 0.5f) == 0.5f && config.GetInt(key, 3) == 3);
        } else {
            Check(!std::isnan(config.GetFloat(key, 0.5f)));
            static_cast<void>(config.GetInt(key, 3));
        }
    }
    return 0;
}
