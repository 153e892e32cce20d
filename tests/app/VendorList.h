#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/LocalHttpServer.h"

namespace mm::test {

// The advertising service's vendor list on 127.0.0.1, answering that the player is outside the
// region of the consent rules (or inside, when told so), so that the executable's start in the
// home scene never asks the network.
class VendorList {
public:
    explicit VendorList(bool consentRegion = false) {
        const std::string answer = std::string(R"({"is_request_in_eea_or_unknown": )") +
                                   (consentRegion ? "true" : "false") + "}";
        _server.Routes().Get("/getconfig/pubvendors",
                             [answer](const httplib::Request&, httplib::Response& response) {
                                 response.set_content(answer, "application/json");
                             });
        _server.Start();
    }

    // Points the executable's remote settings in `dataDir` at this server, with more settings
    // (JSON members, without braces) when given.
    void WriteRemoteConfig(const std::filesystem::path& dataDir,
                           const std::string& more = {}) const {
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "remote-config.json")
            << R"({"VendorListHost": ")" << _server.Url() << '"'
            << (more.empty() ? "" : ", " + more) << "}";
    }

private:
    LocalHttpServer _server;
};

}  // namespace mm::test
