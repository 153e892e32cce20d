#pragma once

#include "engine/platform/HttpSettings.h"
#include "engine/platform/IHttpClient.h"

namespace mm {

// Blocking HTTP over libcurl: http and https only (redirects too, at most five), TLS
// certificates checked, the whole request bounded by the settings' time-out and the answer by
// their size limit. Any thread.
class HttpClient final : public IHttpClient {
public:
    explicit HttpClient(HttpSettings settings = {}) : _settings(settings) {}

    HttpResponse Get(std::string_view url) override;

private:
    HttpSettings _settings;
};

}  // namespace mm
