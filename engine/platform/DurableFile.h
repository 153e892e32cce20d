#pragma once

#include <filesystem>
#include <string_view>

namespace mm {

// Writes that survive a crash of the process or of the machine, for files that must never be
// found half-written: write a file in full and flush it to the disk before it is renamed into
// place, then flush the directory so that the rename itself is kept.
class DurableFile {
public:
    DurableFile() = delete;

    // Creates or truncates `path`, writes `bytes` and flushes them to the disk. Throws
    // std::system_error naming the call and the path; the file may then be partly written.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    // Copies the regular file `from` to `to` (created or replaced) and flushes the copy to the
    // disk. Throws std::system_error; `to` may then be partly written.
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    // Flushes the entries of `directory` (renames and creations in it) to the disk. Throws
    // std::system_error.
    static void SyncDirectory(const std::filesystem::path& directory);
};

}  // namespace mm
