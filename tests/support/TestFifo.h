#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace mm::test {

// A FIFO made at a path where a reader expects a file. A reader that opens it as a file waits
// for a writer for good; so that such a reader fails its test instead of hanging it, a thread
// keeps opening the FIFO for writing without waiting (which only succeeds while someone has it
// open for reading) and closes it at once, so the reader sees an empty file.
class TestFifo {
public:
    explicit TestFifo(std::filesystem::path path) : _path(std::move(path)) {
        if (::mkfifo(_path.c_str(), 0600) != 0) {
            throw std::runtime_error("TestFifo: mkfifo failed for " + _path.string());
        }
        _releaser = std::thread([this] {
            while (!_done) {
                const int writer = ::open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    ::close(writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~TestFifo() {
        _done = true;
        _releaser.join();
    }
    TestFifo(const TestFifo&) = delete;
    TestFifo& operator=(const TestFifo&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::atomic<bool> _done = false;
    std::thread _releaser;
};

}  // namespace mm::test
