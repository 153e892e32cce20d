#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace mm::test {

// An HTTP server on 127.0.0.1 at a port the system chose, for tests of clients. Add routes to
// Routes() before Start(). A handler can hold its answer with HoldUntilReleased; tearing the
// server down releases every held answer, so no test waits for its time-out.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        {
            const std::lock_guard lock(_mutex);
            _release = true;
        }
        _released.notify_all();
        _server.stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    httplib::Server& Routes() { return _server; }

    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Waits until `done` holds, the server is torn down, or `limit` has passed.
    template <class Done>
    void HoldUntilReleased(std::chrono::milliseconds limit, Done done) {
        std::unique_lock lock(_mutex);
        _released.wait_for(lock, limit, [&] { return _release || done(); });
    }

    int Port() const { return _port; }
    std::string Url(std::string_view path = {}) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
};

}  // namespace mm::test
