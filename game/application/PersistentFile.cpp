/*
 * Loads and saves the bytes of one file, scrambling them on the way when asked. A load tries the
 * file, then its backup, and notes in _unreadable and _backupLoaded how that went; the next save
 * uses both flags to decide what becomes of the file it replaces. A save writes the temporary
 * file, retires the old file and renames the new one into place, in that order. Load and Save take
 * the lock, and the private steps rely on it being held.
 */
#include "game/application/PersistentFile.h"

#include <exception>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/platform/DurableFile.h"
#include "game/application/Encryption.h"

namespace mm::game {

PersistentFile::PersistentFile(std::filesystem::path filePath, bool encrypted, std::string deviceId)
    : _filePath(std::move(filePath)), _encrypted(encrypted), _deviceId(std::move(deviceId)) {}

// `read` runs with the lock held, so it must not call Load or Save of the same object: the mutex
// is not recursive.
bool PersistentFile::Load(const ContentReader& read) {
    std::lock_guard lock(_fileLock);
    if (!canScramble()) {
        return false;
    }
    const Outcome file = loadFrom(_filePath, read);
    // Both flags describe this load alone: with a good backup, a missing file ends as false and
    // true, a damaged one as true and true.
    _unreadable = file == Outcome::Unreadable;
    _backupLoaded = false;
    if (file == Outcome::Loaded) {
        return true;
    }
    if (loadFrom(BackupPath(), read) != Outcome::Loaded) {
        return false;
    }
    _backupLoaded = true;
    Log::Warning("PersistentFile: the save file is missing or unreadable; its backup was loaded",
                 BackupPath().string());
    return true;
}

bool PersistentFile::Save(std::string_view content) {
    std::lock_guard lock(_fileLock);
    if (!canScramble()) {
        return false;
    }
    return writeFileSafe(_encrypted ? scrambled(content) : std::string(content));
}

std::filesystem::path PersistentFile::withSuffix(std::string_view suffix) const {
    std::filesystem::path path = _filePath;
    path += suffix;
    return path;
}

bool PersistentFile::canScramble() const {
    if (_encrypted && _deviceId.empty()) {
        Log::Error("PersistentFile: there is no device identifier to scramble the file with",
                   _filePath.string());
        return false;
    }
    return true;
}

// A std::exception from the reading or from `read` becomes Unreadable instead of leaving Load, so
// the caller can go on to the backup.
PersistentFile::Outcome PersistentFile::loadFrom(const std::filesystem::path& path,
                                                 const ContentReader& read) const {
    try {
        const std::optional<std::string> bytes = RegularFile::ReadIfPresent(path, MaxFileSize);
        if (!bytes) {
            return Outcome::Missing;
        }
        read(_encrypted ? scrambled(*bytes) : *bytes);
        return Outcome::Loaded;
    } catch (const std::exception& e) {
        Log::Exception(e, path.string());
        return Outcome::Unreadable;
    }
}

// One operation serves both directions: Save passes plain content through it, and loadFrom passes
// the stored bytes back.
std::string PersistentFile::scrambled(std::string_view bytes) const {
    std::istringstream input{std::string(bytes)};
    std::ostringstream output;
    Encryption::EncryptDecrypt(input, output, _deviceId);
    return std::move(output).str();
}

bool PersistentFile::writeFileSafe(std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPath();
    // Until this write succeeds neither the file nor its backup is touched, so a failure leaves
    // only the temporary file to clear away.
    try {
        DurableFile::Write(temporary, bytes);
    } catch (const std::exception& e) {
        Log::Exception(e, temporary.string());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (std::filesystem::exists(_filePath)) {
        if (_unreadable) {
            keepUnreadableAside();
        }
        // A backup just loaded holds the last record read: it stays the backup.
        if (!_backupLoaded) {
            // Between this rename and the next there is no file under the main name; a load then
            // finds it missing and takes the backup.
            std::filesystem::rename(_filePath, BackupPath());
        }
    }
    std::filesystem::rename(temporary, _filePath);
    // Cleared only once the new file is in place: if a rename throws, the next save still knows
    // what the last load found.
    _unreadable = false;
    _backupLoaded = false;
    syncDirectory();
    return true;
}

// A failed copy is logged and does not stop the save.
void PersistentFile::keepUnreadableAside() const {
    const std::filesystem::path aside = UnreadablePath();
    if (hasKeptUnreadable()) {
        return;
    }
    // A copy made whole before it takes its name, so a kill never leaves part of one; not a
    // hard link, as the two names must not share content that a later write in place changes.
    const std::filesystem::path temporary = UnreadableTemporaryPath();
    try {
        DurableFile::Copy(_filePath, temporary);
        std::filesystem::rename(temporary, aside);
    } catch (const std::exception& e) {
        Log::Error(
            std::string("PersistentFile: the unreadable save file could not be kept aside: ") +
                e.what(),
            aside.string());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return;
    }
    Log::Warning("PersistentFile: the unreadable save file was kept aside", aside.string());
}

// An empty one holds nothing worth keeping.
bool PersistentFile::hasKeptUnreadable() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(UnreadablePath(), error);
    return !error && size > 0;
}

// The renames change the directory, so it needs a flush of its own besides that of the content.
void PersistentFile::syncDirectory() const {
    try {
        DurableFile::SyncDirectory(_filePath.parent_path());
    } catch (const std::system_error& e) {
        // The new content is in place; only its survival of a power cut is in doubt.
        Log::Warning(std::string("PersistentFile: ") + e.what(), _filePath.string());
    }
}

}  // namespace mm::game
