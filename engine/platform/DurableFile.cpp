/*
 * Writes and copies files, and syncs directories, with an fsync before each call returns. The
 * operations open a Descriptor, sync it and close it explicitly, so that an error of the close is
 * thrown too instead of being lost in the destructor.
 */
#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace mm {

namespace {

// Reads errno, so it must follow the failing call directly.
[[noreturn]] void failed(const char* call, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(),
                            std::string("DurableFile: ") + call + " " + path.string());
}

// An open file descriptor, closed when it goes out of scope. Close explicitly to see the
// error of a close that fails.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (_descriptor < 0) {
            failed("open", _path);
        }
    }
    ~Descriptor() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Write(std::string_view bytes) {
        // write may take fewer bytes than offered: when 4 of 10 are taken, the loop goes on with
        // 6. After an interruption by a signal (EINTR) nothing is removed and the call is
        // repeated.
        while (!bytes.empty()) {
            const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) {
                failed("write", _path);
            }
            bytes.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
        }
    }
    void Sync() {
        if (::fsync(_descriptor) != 0) {
            failed("fsync", _path);
        }
    }
    void Close() {
        const int descriptor = _descriptor;
        // Cleared before the close, so that the destructor does not close the same number again
        // when failed throws.
        _descriptor = -1;
        if (::close(descriptor) != 0) {
            failed("close", _path);
        }
    }

private:
    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace

void DurableFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    // Old content is gone once the file is open. A caller that must not lose it writes to a
    // temporary file and renames that.
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    file.Write(bytes);
    file.Sync();
    file.Close();
}

void DurableFile::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    // Reopened without O_TRUNC, which keeps the copied bytes, just to flush them.
    Descriptor copy(to, O_WRONLY);
    copy.Sync();
    copy.Close();
}

void DurableFile::SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which means the current directory.
    Descriptor entries(directory.empty() ? std::filesystem::path(".") : directory,
                       O_RDONLY | O_DIRECTORY);
    entries.Sync();
    entries.Close();
}

}  // namespace mm
