/*
 * Locates the assets folder from an explicit choice or by climbing from the executable's
 * directory, and answers with an empty path when neither leads to one.
 */
#include "engine/assets/AssetsDirectory.h"

#include <system_error>

namespace mm {

namespace {

// Build trees put the executable a few folders below the source root.
constexpr int MaxParentsSearched = 3;

std::filesystem::path ExecutableDirectory(const std::string& argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the /proc link cannot be read, argv0 is resolved against the current directory
    // instead.
    if (error || self.empty()) {
        self = std::filesystem::absolute(argv0, error);
    }
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path FindAssetsDirectory(const std::string& argv0, const std::string& override) {
    std::error_code error;
    // An override is final: when it is not a directory, the search below is not tried.
    if (!override.empty()) {
        const std::filesystem::path given = std::filesystem::absolute(override, error);
        return !error && std::filesystem::is_directory(given, error) ? given
                                                                     : std::filesystem::path();
    }
    std::filesystem::path directory = ExecutableDirectory(argv0);
    // Level 0 is the executable's own folder, so /a/b/c/d/game tries /a/b/c/d, /a/b/c, /a/b and
    // /a.
    for (int level = 0; level <= MaxParentsSearched && !directory.empty(); ++level) {
        if (std::filesystem::is_directory(directory / "assets", error)) {
            return directory / "assets";
        }
        if (directory == directory.parent_path()) {
            break;
        }
        directory = directory.parent_path();
    }
    return {};
}

}  // namespace mm
