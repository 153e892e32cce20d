/*
 * Loads whole files into strings while bounding what a path can do to the program. Both public
 * readers go through read(), which opens the path once, checks type and size on that descriptor
 * rather than on the path, then loops until end of file; they differ only in whether a missing
 * file gives nullopt or an exception. Refusals are thrown by refuse(), which puts the path in
 * front of the reason. RefuseIfNotRegular examines the path without opening it.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace mm {

namespace {

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& reason) {
    throw RegularFile::Refused(path.string() + ": " + reason);
}

// Reads errno, so call it straight after the failed system call, before anything can overwrite the
// value.
[[noreturn]] void refuseWithErrno(const std::filesystem::path& path, const char* what) {
    refuse(path, std::string(what) + ": " + std::strerror(errno));
}

std::string describe(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a plain file";
}

void refuseIfNotRegular(const std::filesystem::path& path, mode_t mode) {
    if (!S_ISREG(mode)) {
        refuse(path, "not a regular file but " + describe(mode));
    }
}

void refuseIfLarger(const std::filesystem::path& path, std::uintmax_t size,
                    std::uintmax_t maxBytes) {
    if (size > maxBytes) {
        refuse(path,
               "larger than the " + std::to_string(maxBytes) + " bytes a file of its kind may be");
    }
}

// After a failed open or stat: nothing is at the path (or one of its folders is a file).
bool nothingThere() {
    return errno == ENOENT || errno == ENOTDIR;
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() { ::close(_descriptor); }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

// None when nothing is at `path` and `missingIsNone`.
std::optional<std::string> read(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                bool missingIsNone) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0) {
        if (nothingThere() && missingIsNone) {
            return std::nullopt;
        }
        refuseWithErrno(path, "cannot be opened");
    }
    // From here on a throw closes the descriptor as the stack unwinds.
    const Descriptor file(opened);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        refuseWithErrno(path, "cannot be examined");
    }
    refuseIfNotRegular(path, status.st_mode);
    refuseIfLarger(path, static_cast<std::uintmax_t>(status.st_size), maxBytes);
    // The file may grow while it is read: one byte beyond the limit tells.
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        // With a limit of 100 and a file of 60 bytes at fstat, the buffer starts at 61 and, once
        // full, grows to min(122, 101) = 101. If that fills too, length 101 is over the limit and
        // the file is refused.
        if (length == content.size()) {
            refuseIfLarger(path, length, maxBytes);
            content.resize(std::min<std::uintmax_t>(content.size() * 2, maxBytes + 1));
        }
        const ssize_t count = ::read(file.Get(), content.data() + length, content.size() - length);
        // A signal interrupted the call before it transferred anything; length is unchanged, so
        // the same read is repeated.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            refuseWithErrno(path, "cannot be read");
        }
        // Zero means end of file, because the growth step above ensures that at least one byte is
        // asked for.
        if (count == 0) {
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    // Cuts off the unused tail, which would otherwise stay in the result as zero bytes.
    content.resize(length);
    return content;
}

}  // namespace

std::string RegularFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // The dereference holds because read() with false either returns content or throws.
    return *read(path, maxBytes, false);
}

std::optional<std::string> RegularFile::ReadIfPresent(const std::filesystem::path& path,
                                                      std::uintmax_t maxBytes) {
    return read(path, maxBytes, true);
}

void RegularFile::RefuseIfNotRegular(const std::filesystem::path& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &status) != 0) {
        if (nothingThere()) {
            return;
        }
        refuseWithErrno(path, "cannot be examined");
    }
    refuseIfNotRegular(path, status.st_mode);
}

}  // namespace mm
