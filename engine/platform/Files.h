#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mm {

// Where the game keeps its files: the persistent data directory (save file, settings,
// queues; writable) and the application data folder inside the assets (language files;
// read-only). Main thread only.
class Files {
public:
    static constexpr std::string_view DataFolderName = "maze-mouse";
    static constexpr std::string_view ApplicationDataFolderName = "StreamingAssets";

    // An empty `dataDirectory` means DefaultDataDirectory(). The application data folder is
    // `assetsDirectory`/"StreamingAssets".
    Files(std::filesystem::path dataDirectory, const std::filesystem::path& assetsDirectory);

    // Created with its parents on the first call. When that fails the error is logged once and
    // the path is still returned: the writes into it then fail and report on their own.
    const std::filesystem::path& PersistentDataPath() const;
    const std::filesystem::path& ApplicationDataPath() const { return _applicationDataPath; }

    // A file named by outside text (a language code, a file name from data) inside one of the
    // folders. Empty or absolute names and names with ".." are refused: nothing (and a
    // warning) instead of a path that leaves the folder.
    std::optional<std::filesystem::path> PersistentDataFile(std::string_view relativeName) const;
    std::optional<std::filesystem::path> ApplicationDataFile(std::string_view relativeName) const;

    // $XDG_DATA_HOME/maze-mouse, or ~/.local/share/maze-mouse when XDG_DATA_HOME is unset,
    // empty or relative (as the XDG base directory rules say).
    static std::filesystem::path DefaultDataDirectory();
    // The same rule over given values: `home` comes from $HOME or, when that is unset, the
    // user database; with no home at all the folder is relative to the working directory.
    static std::filesystem::path DataDirectoryFor(const char* xdgDataHome, const char* home);

private:
    std::filesystem::path _dataPath;
    std::filesystem::path _applicationDataPath;
    mutable bool _dataPathChecked = false;
};

}  // namespace mm
