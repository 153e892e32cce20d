#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace mm::game {

// The file behind a saved record, and the copies kept beside it:
//   FilePath           the record;
//   FilePath ".bak"    what FilePath held before the last save, unless FilePath could not be
//                      read and this backup was loaded instead: then it stays;
//   FilePath ".tmp"    the next content while it is being written;
//   FilePath ".unreadable"  a file that could not be read, kept before it is saved over
//                      (once: an earlier one is never replaced, unless it is empty);
//   FilePath ".unreadable.tmp"  that copy while it is being written.
// A save is crash-safe: the new content is written in full and flushed to the disk before it
// replaces the file, so a process killed at any moment leaves the old record or the new one,
// as the file or as its backup, and loading falls back to the backup. After a load from the
// backup, the next save keeps that backup: the unreadable file only goes aside.
//
// When `encrypted`, the bytes on disk are scrambled with the device identifier; with an empty
// identifier nothing can be scrambled, so loads and saves fail (logged) and no file is touched.
// Reads and writes of one PersistentFile are serialized by its lock.
class PersistentFile {
public:
    // A larger file is not a save file; it is refused before it is read, as is anything but a
    // regular file.
    static constexpr std::uintmax_t MaxFileSize = std::uintmax_t{1} << 20;

    // Turns the unscrambled content into the record; throws when the content is not one.
    using ContentReader = std::function<void(std::string_view content)>;

    PersistentFile(std::filesystem::path filePath, bool encrypted, std::string deviceId);

    [[nodiscard]] const std::filesystem::path& FilePath() const { return _filePath; }
    [[nodiscard]] bool Encrypted() const { return _encrypted; }
    [[nodiscard]] std::filesystem::path BackupPath() const { return withSuffix(".bak"); }
    [[nodiscard]] std::filesystem::path TemporaryPath() const { return withSuffix(".tmp"); }
    [[nodiscard]] std::filesystem::path UnreadablePath() const { return withSuffix(".unreadable"); }
    [[nodiscard]] std::filesystem::path UnreadableTemporaryPath() const {
        return withSuffix(".unreadable.tmp");
    }

    // Hands the file's content to `read`, or the backup's when the file is missing or `read`
    // refuses it. False when neither can be read; every failure except a missing file is
    // logged.
    [[nodiscard]] bool Load(const ContentReader& read);
    // Replaces the file's content with `content`, moving the old file to the backup (only
    // aside, when the last load read the backup instead). False
    // (logged) when the new content could not be written: the file and its backup are then as
    // they were. A failure to move the files into place throws std::filesystem::filesystem_error;
    // loading still finds the previous content then.
    [[nodiscard]] bool Save(std::string_view content);

private:
    enum class Outcome { Missing, Loaded, Unreadable };

    std::filesystem::path withSuffix(std::string_view suffix) const;
    bool canScramble() const;
    Outcome loadFrom(const std::filesystem::path& path, const ContentReader& read) const;
    std::string scrambled(std::string_view bytes) const;
    bool writeFileSafe(std::string_view bytes);
    void keepUnreadableAside() const;
    bool hasKeptUnreadable() const;
    void syncDirectory() const;

    std::filesystem::path _filePath;
    bool _encrypted;
    std::string _deviceId;
    std::mutex _fileLock;
    // The last load found the file but could not read it.
    bool _unreadable = false;
    // The last load read the backup, the file being missing or unreadable.
    bool _backupLoaded = false;
};

}  // namespace mm::game
