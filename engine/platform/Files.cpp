/*
 * Resolves the two folders the game keeps its files in and turns names from outside text into
 * paths below them. The data folder is chosen at construction, from the caller or the environment,
 * but made on disk only when its path is first asked for. Both file lookups end in the same check,
 * which looks at the name alone and not at whether the file exists.
 */
#include "engine/platform/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace mm {

namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// The result points into storage owned by the C library, so it has to be copied before the next
// user lookup.
const char* HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (IsSet(home)) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : nullptr;
}

std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder,
                                                std::string_view relativeName) {
    const std::filesystem::path name(relativeName);
    // Joining an absolute name with / would drop the folder altogether, and a zero byte would cut
    // the path short when it reaches the system.
    bool safe = !relativeName.empty() && relativeName.find('\0') == std::string_view::npos &&
                !name.has_root_path();
    for (const std::filesystem::path& part : name) {
        // Whole parts are compared, so "a..b" passes, while "a/../b" is refused though it would
        // stay inside.
        safe = safe && part != "..";
    }
    if (!safe) {
        Log::Warning("Files: refused a file name that would leave its folder: \"" +
                     std::string(relativeName) + "\"");
        return std::nullopt;
    }
    return folder / name;
}

}  // namespace

Files::Files(std::filesystem::path dataDirectory, const std::filesystem::path& assetsDirectory)
    : _dataPath(dataDirectory.empty() ? DefaultDataDirectory() : std::move(dataDirectory)),
      _applicationDataPath(assetsDirectory / ApplicationDataFolderName) {}

const std::filesystem::path& Files::PersistentDataPath() const {
    if (!_dataPathChecked) {
        // Set before the attempt, so a failure is neither retried nor logged again.
        _dataPathChecked = true;
        std::error_code error;
        std::filesystem::create_directories(_dataPath, error);
        if (error) {
            Log::Error("Files: cannot create the data directory: " + error.message(),
                       _dataPath.string());
        }
    }
    return _dataPath;
}

std::optional<std::filesystem::path> Files::PersistentDataFile(
    std::string_view relativeName) const {
    return FileInside(PersistentDataPath(), relativeName);
}

std::optional<std::filesystem::path> Files::ApplicationDataFile(
    std::string_view relativeName) const {
    return FileInside(_applicationDataPath, relativeName);
}

std::filesystem::path Files::DefaultDataDirectory() {
    return DataDirectoryFor(std::getenv("XDG_DATA_HOME"), HomeDirectory());
}

std::filesystem::path Files::DataDirectoryFor(const char* xdgDataHome, const char* home) {
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / DataFolderName;
    }
    if (!IsSet(home)) {
        Log::Warning("Files: no home directory; keeping the data in the working directory");
        return std::filesystem::path(DataFolderName);
    }
    return std::filesystem::path(home) / ".local" / "share" / DataFolderName;
}

}  // namespace mm
