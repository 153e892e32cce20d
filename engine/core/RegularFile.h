#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace mm {

// Reads a file that comes from outside the program (the data or assets directory, a path given
// on the command line) only when it is a regular file of a sane size: a FIFO under the file's
// name would block the game for good, a device such as /dev/zero would never end, a directory
// would read as an empty file. The file is opened without waiting and then looked at, so what
// is checked is what is read.
class RegularFile {
public:
    // Names the file and what is wrong with it.
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    RegularFile() = delete;

    // The whole content of `path`. Throws Refused when it is missing, not a regular file, larger
    // than `maxBytes` or cannot be read.
    [[nodiscard]] static std::string Read(const std::filesystem::path& path,
                                          std::uintmax_t maxBytes);
    // As Read, but none when there is nothing at `path`.
    [[nodiscard]] static std::optional<std::string> ReadIfPresent(const std::filesystem::path& path,
                                                                  std::uintmax_t maxBytes);
    // For a file that a library opens itself: throws Refused when something other than a
    // regular file is at `path`; nothing when there is nothing there.
    static void RefuseIfNotRegular(const std::filesystem::path& path);
};

}  // namespace mm
