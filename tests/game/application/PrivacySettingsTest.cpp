/*
 * Checks how privacy consents are stored and how the need for consent is decided from a vendor
 * list answer. The fixture installs local services with a short HTTP time-out; the settings tests
 * then read and write through PrivacySettings, and the region tests point it at small servers on
 * the loopback address. Since the region answer is kept for the process, a test that needs a
 * second answer calls Reset first and then sets the host again.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/StoredSettings.h"
#include "game/application/PrivacySettings.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/game/application/GameDataServices.h"
#include "tests/support/LocalHttpServer.h"

namespace mm::game {
namespace {

using namespace std::chrono_literals;

std::string LocalHost(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// The vendor list on 127.0.0.1: answers `body` with `status`, or, while `slow`, holds its
// answer until it is torn down.
class VendorListServer {
public:
    VendorListServer() {
        _server.Routes().Get(std::string(PrivacySettings::VendorListPath),
                             [this](const httplib::Request&, httplib::Response& response) {
                                 ++requests;
                                 _server.HoldUntilReleased(5s, [this] { return !slow; });
                                 response.status = status;
                                 response.set_content(body, "application/json");
                             });
        _server.Start();
    }

    std::string Host() const { return _server.Url(); }

    std::string body;
    int status = 200;
    bool slow = false;
    // Atomic because the handler raises it on a server thread while the test reads it.
    std::atomic<int> requests = 0;

private:
    // Declared last and so destroyed first, while the fields its handler reads still exist.
    test::LocalHttpServer _server;
};

// Accepts one connection and answers it with bytes that are not HTTP.
class GarbageServer {
public:
    GarbageServer() : _fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // Port 0 lets the kernel pick a free port; getsockname then writes the chosen one into
        // `address`. Listening starts before the thread, so a client can connect as soon as the
        // constructor returns.
        if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            listen(_fd, 1) != 0) {
            throw std::runtime_error("GarbageServer: cannot listen on 127.0.0.1");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] {
            const int client = accept(_fd, nullptr, nullptr);
            char request[1024];
            (void)!read(client, request, sizeof(request));
            const std::string garbage("\x16\x03\x01\0\xff is_request_in_eea_or_unknown\":false",
                                      38);
            (void)!write(client, garbage.data(), garbage.size());
            close(client);
        });
    }
    ~GarbageServer() {
        // The thread ends only after a client has connected, so a test that creates this server
        // must connect to it, or the join waits for ever.
        _thread.join();
        close(_fd);
    }

    std::string Host() const { return LocalHost(_port); }

private:
    int _fd;
    int _port = 0;
    std::thread _thread;
};

// A port on 127.0.0.1 where nobody listens.
int ClosedPort() {
    // Binding to port 0 reserves a port that is free at this moment; closing the socket frees it
    // again, so a connection there is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class PrivacySettingsTest : public testing::Test {
protected:
    void SetUp() override {
        _services.http.timeout = 300ms;
        _services.Install();
    }

    test::GameDataServices _services;
};

TEST_F(PrivacySettingsTest, AFreshInstallHasOnlyTheTermsToAccept) {
    EXPECT_FALSE(PrivacySettings::TermsAccepted());
    EXPECT_TRUE(PrivacySettings::AdsConsent());
    EXPECT_TRUE(PrivacySettings::AnalyticsConsent());
}

TEST_F(PrivacySettingsTest, ConsentsAreStoredAsTwoOrOneAndSavedAtOnce) {
    PrivacySettings::SetAdsConsent(false);
    PrivacySettings::SetTermsAccepted(true);
    EXPECT_FALSE(PrivacySettings::AdsConsent());
    EXPECT_TRUE(PrivacySettings::TermsAccepted());
    EXPECT_TRUE(PrivacySettings::AnalyticsConsent());

    // Read from the file by a second object, so values held only in memory would not pass. The
    // default of -1 marks a missing key: declined is stored as 1, accepted as 2, and the untouched
    // consent is not written at all.
    const StoredSettings onDisk(_services.DataPath() / StoredSettings::FileName);
    EXPECT_EQ(onDisk.GetInt("GDPR_Ads", -1), 1);
    EXPECT_EQ(onDisk.GetInt("GDPR_Terms", -1), 2);
    EXPECT_FALSE(onDisk.HasKey("GDPR_Analytics"));
}

TEST_F(PrivacySettingsTest, AStoredValueOtherThanAcceptedReadsAsNotAccepted) {
    IStoredSettings& settings = PlatformServices::Instance().StoredSettings();
    // These differ from a missing key, which reads as accepted for analytics: once a number other
    // than 2 is stored, the consent counts as declined.
    for (const int stored : {0, 3, -2}) {
        settings.SetInt("GDPR_Analytics", stored);
        EXPECT_FALSE(PrivacySettings::AnalyticsConsent()) << stored;
    }
    settings.SetString("GDPR_Ads", "2");
    EXPECT_TRUE(PrivacySettings::AdsConsent()) << "another type reads as the default";
}

// Not a fixture test, because the remote setting has to be in its file before the services are
// installed. Each round therefore starts with services of its own.
TEST(PrivacySettingsPolicyTest, ThePolicyAddressIsARemoteSetting) {
    for (const bool overridden : {false, true}) {
        test::GameDataServices services;
        if (overridden) {
            services.WriteDataFile("remote-config.json",
                                   R"({"PrivacyPolicy": "https://policy.test/p"})");
        }
        services.Install();
        EXPECT_EQ(PrivacySettings::GetPrivacyPolicyUrl(),
                  overridden ? "https://policy.test/p" : PrivacySettings::PrivacyPolicyDefault);
    }
}

TEST_F(PrivacySettingsTest, OnlyAClearFalseOfTheVendorListSkipsConsent) {
    // Space after the colon is accepted, but space before it, the string "false", a cut-off body
    // and a status of 500 all leave consent required: whatever is not clearly false errs towards
    // asking.
    const struct {
        const char* body;
        int status;
        bool applicable;
    } cases[] = {
        {R"({"is_request_in_eea_or_unknown": false})", 200, false},
        {R"({"vendors":[],"is_request_in_eea_or_unknown":false,"x":1})", 200, false},
        {"{\"is_request_in_eea_or_unknown\":\r\n\t false}", 200, false},
        {R"({"is_request_in_eea_or_unknown": true})", 200, true},
        {R"({"is_request_in_eea_or_unknown": "false"})", 200, true},
        {R"({"is_request_in_eea_or_unknown":)", 200, true},
        {R"({"is_request_in_eea_or_unknown" : false})", 200, true},
        {R"({"vendors":[]})", 200, true},
        {"", 200, true},
        {"\x01\xff\xfe garbage \x80", 200, true},
        {R"({"is_request_in_eea_or_unknown": false})", 500, true},
    };
    VendorListServer server;
    PrivacySettings::SetVendorListHost(server.Host());
    for (const auto& c : cases) {
        PrivacySettings::Reset();
        PrivacySettings::SetVendorListHost(server.Host());
        server.body = c.body;
        server.status = c.status;
        EXPECT_EQ(PrivacySettings::IsGDPRApplicable(), c.applicable) << c.body << " " << c.status;
    }
}

TEST_F(PrivacySettingsTest, TheRegionIsAskedOncePerProcess) {
    VendorListServer server;
    server.body = R"({"is_request_in_eea_or_unknown": false})";
    PrivacySettings::SetVendorListHost(server.Host());
    EXPECT_FALSE(PrivacySettings::IsGDPRApplicable());
    // The server would now say the opposite; the unchanged result and the single request show that
    // the kept answer is used.
    server.body = R"({"is_request_in_eea_or_unknown": true})";
    EXPECT_FALSE(PrivacySettings::IsGDPRApplicable());
    EXPECT_EQ(server.requests, 1);
}

// No network, a server that never answers within the time-out, an answer that is not HTTP:
// consent is needed, the failure is logged, and the answer is kept.
TEST_F(PrivacySettingsTest, ANetworkFailureCountsAsConsentRequired) {
    VendorListServer slow;
    slow.slow = true;
    slow.body = R"({"is_request_in_eea_or_unknown": false})";
    GarbageServer garbage;
    for (const std::string& host : {LocalHost(ClosedPort()), slow.Host(), garbage.Host()}) {
        PrivacySettings::Reset();
        PrivacySettings::SetVendorListHost(host);
        const test::LogRecorder log;
        EXPECT_TRUE(PrivacySettings::IsGDPRApplicable()) << host;
        EXPECT_EQ(log.Count(LogKind::Exception), 1u) << host;
        EXPECT_TRUE(PrivacySettings::IsGDPRApplicable()) << host;
        // Still one exception after the second question: a failure is kept like an answer and not
        // tried again, which also suits the server that accepts a single connection.
        EXPECT_EQ(log.Count(LogKind::Exception), 1u) << host;
    }
}

}  // namespace
}  // namespace mm::game
