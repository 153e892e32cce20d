#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/platform/CurlHandle.h"
#include "engine/platform/HttpClient.h"
#include "tests/support/LocalHttpServer.h"

namespace mm {
namespace {

using namespace std::chrono_literals;

// A socket bound to 127.0.0.1 on a port the system chose.
int BoundSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("BoundSocket: cannot bind to 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string LocalUrl(int port, std::string_view path) {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

// Answers on 127.0.0.1; "/slow" holds its answer until the server is torn down.
class TestServer {
public:
    TestServer() {
        _server.Routes().Get(
            "/answer/(.*)", [](const httplib::Request& request, httplib::Response& response) {
                response.set_content(Answer(request.matches[1]), "application/json");
            });
        _server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nope", "text/plain");
        });
        _server.Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(5000, 'b'), "text/plain");
        });
        _server.Routes().Get("/to-answer",
                             [](const httplib::Request&, httplib::Response& response) {
                                 response.set_redirect("/answer/eea-false");
                             });
        _server.Routes().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        _server.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            _server.HoldUntilReleased(5s, [] { return false; });
            response.set_content("late", "text/plain");
        });
        _server.Start();
    }

    std::string Url(std::string_view path) const { return _server.Url(path); }

    static std::string Answer(const std::string& name) {
        if (name == "eea-false") {
            return R"({"is_request_in_eea_or_unknown": false})";
        }
        if (name == "eea-true") {
            return R"({"vendors":[],"is_request_in_eea_or_unknown":true})";
        }
        if (name == "key-at-end") {
            return R"({"is_request_in_eea_or_unknown":)";
        }
        if (name == "binary") {
            return std::string("\0\xff\x01 binary \r\n", 13);
        }
        return name == "empty" ? "" : R"({"vendors":[]})";
    }

private:
    test::LocalHttpServer _server;
};

// Accepts one connection, answers it with bytes that are not HTTP and closes it.
class GarbageServer {
public:
    GarbageServer() : _fd(BoundSocket(_port)) {
        listen(_fd, 1);
        _thread = std::thread([this] {
            pollfd waiting{_fd, POLLIN, 0};
            if (poll(&waiting, 1, 5000) != 1) {
                return;
            }
            const int client = accept(_fd, nullptr, nullptr);
            char request[1024];
            (void)!read(client, request, sizeof(request));
            const std::string garbage("\x16\x03\x01\0\xff garbage\r\n\r\n", 17);
            (void)!write(client, garbage.data(), garbage.size());
            close(client);
        });
    }
    ~GarbageServer() {
        _thread.join();
        close(_fd);
    }

    std::string Url() const { return LocalUrl(_port, "/"); }

private:
    int _port = 0;
    int _fd;
    std::thread _thread;
};

int ClosedPort() {
    int port = 0;
    close(BoundSocket(port));
    return port;
}

class HttpClientTest : public testing::Test {
protected:
    TestServer _server;
    HttpClient _client{HttpSettings{300ms, 1000}};
};

TEST_F(HttpClientTest, AnswersComeBackWhole) {
    for (const std::string name :
         {"eea-false", "eea-true", "key-at-end", "no-key", "empty", "binary"}) {
        const HttpResponse response = _client.Get(_server.Url("/answer/" + name));
        EXPECT_TRUE(response.Succeeded()) << name << ": " << response.message;
        EXPECT_EQ(response.status, 200) << name;
        EXPECT_EQ(response.body, TestServer::Answer(name)) << name;
    }
}

TEST_F(HttpClientTest, StatusOutsideSuccessIsAnErrorWithItsBody) {
    const HttpResponse response = _client.Get(_server.Url("/missing"));
    EXPECT_EQ(response.error, HttpError::Status);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "nope");
    EXPECT_NE(response.message.find("404"), std::string::npos);
}

TEST_F(HttpClientTest, SlowServerTimesOut) {
    const HttpResponse response = _client.Get(_server.Url("/slow"));
    EXPECT_EQ(response.error, HttpError::Timeout) << response.message;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, ClosedPortCannotConnect) {
    const HttpResponse response = _client.Get(LocalUrl(ClosedPort(), "/getconfig/pubvendors"));
    EXPECT_EQ(response.error, HttpError::CannotConnect) << response.message;
    EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientTest, GarbageIsABadResponse) {
    const GarbageServer garbage;
    const HttpResponse response = _client.Get(garbage.Url());
    EXPECT_EQ(response.error, HttpError::BadResponse) << response.message;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, OversizedAnswerIsRefused) {
    const HttpResponse response = _client.Get(_server.Url("/big"));
    EXPECT_EQ(response.error, HttpError::BodyTooLarge);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, RedirectsStayOnHttp) {
    EXPECT_EQ(_client.Get(_server.Url("/to-answer")).body, TestServer::Answer("eea-false"));

    const HttpResponse toFile = _client.Get(_server.Url("/to-file"));
    EXPECT_EQ(toFile.error, HttpError::BadResponse) << toFile.message;
    EXPECT_TRUE(toFile.body.empty());
}

TEST_F(HttpClientTest, OnlyAbsoluteHttpAddressesAreFetched) {
    for (const char* url : {"", "not a url", "/getconfig/pubvendors", "file:///etc/hostname",
                            "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        const HttpResponse response = _client.Get(url);
        EXPECT_EQ(response.error, HttpError::InvalidUrl) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

TEST_F(HttpClientTest, MessagesNameTheServerButNoSecrets) {
    const int port = ClosedPort();
    const HttpResponse response = _client.Get(
        "http://user:secret@127.0.0.1:" + std::to_string(port) + "/private/path?token=abc");
    EXPECT_EQ(response.error, HttpError::CannotConnect);
    EXPECT_NE(response.message.find("http://127.0.0.1:" + std::to_string(port)), std::string::npos)
        << response.message;
    for (const char* secret : {"secret", "user", "token", "abc", "private"}) {
        EXPECT_EQ(response.message.find(secret), std::string::npos) << response.message;
    }
}

TEST(CurlHandleTest, MovedFromHandleIsEmpty) {
    CurlHandle handle = CurlHandle::Create();
    CurlHandle moved = std::move(handle);
    EXPECT_TRUE(handle.Empty());
    EXPECT_FALSE(moved.Empty());
    EXPECT_THROW((void)handle.Get(), std::logic_error);
}

}  // namespace
}  // namespace mm
