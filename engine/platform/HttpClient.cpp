/*
 * Fetches one address with libcurl and turns the outcome into an HttpResponse. Get first reduces
 * the address to its server part, which both checks it and gives the messages a name for the
 * server. Append then collects the body in a Download on Get's stack, whose flag lets ErrorOf and
 * FailureText tell an oversized answer from other write errors. Requests share nothing but the
 * settings, which are only read.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/platform/CurlHandle.h"

namespace mm {

namespace {

constexpr long MaxRedirects = 5;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct Download {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body, and a return other than the byte count aborts the
// transfer. A body of exactly the limit is accepted. With a limit of 1048576 and 1040000 bytes
// held, a piece of 16384 would make 1056384, so it is refused and none of it is kept.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    const std::size_t bytes = size * count;
    if (download.body.size() + bytes > download.limit) {
        download.tooLarge = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    download.body.append(data, bytes);
    return bytes;
}

// An empty result also stands for a part the address does not have, such as an unwritten port.
// libcurl allocates the text, so it has to go back through curl_free.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string result(text);
    curl_free(text);
    return result;
}

// "https://example.com:443" for a usable address; empty for anything else.
std::string ServerOf(std::string_view address) {
    const UrlHandle url(curl_url());
    const std::string text(address);
    // With no flags given, libcurl does not guess a missing scheme, so an address without one
    // fails here.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        return {};
    }
    std::string server = scheme + "://" + UrlPart(url.get(), CURLUPART_HOST);
    const std::string port = UrlPart(url.get(), CURLUPART_PORT);
    return port.empty() ? server : server + ":" + port;
}

HttpError ErrorOf(CURLcode code, const Download& download) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpError::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_WRITE_ERROR:
            return download.tooLarge ? HttpError::BodyTooLarge : HttpError::Failed;
        // Get has already checked the first address's scheme, so this code points to a redirect to
        // another kind of address.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::BadResponse;
        default:
            return HttpError::Failed;
    }
}

std::string FailureText(CURLcode code, const Download& download, const char* errorBuffer) {
    // Tested first, since libcurl would only speak of a failed write.
    if (download.tooLarge) {
        return "the answer is longer than " + std::to_string(download.limit) + " bytes";
    }
    return *errorBuffer != '\0' ? errorBuffer : curl_easy_strerror(code);
}

// libcurl copies the address but keeps bare pointers to `download` and `errorBuffer`, so those two
// must stay alive and in place until the transfer ends.
void Configure(CURL* curl, const std::string& url, const HttpSettings& settings, Download& download,
               char* errorBuffer) {
    // libcurl takes 0 as no limit on the whole request, so a zero time-out would remove the bound.
    const long timeoutMs = static_cast<long>(settings.timeout.count());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Time-outs by signal would break other threads; libcurl's threaded resolver needs none.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "MazeMouse");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

}  // namespace

HttpResponse HttpClient::Get(std::string_view url) {
    HttpResponse response;
    const std::string server = ServerOf(url);
    if (server.empty()) {
        response.error = HttpError::InvalidUrl;
        response.message = "GET: not an absolute http or https address";
        return response;
    }
    try {
        const CurlHandle curl = CurlHandle::Create();
        Download download{{}, _settings.maxBodyBytes, false};
        std::array<char, CURL_ERROR_SIZE> errorBuffer{};
        Configure(curl.Get(), std::string(url), _settings, download, errorBuffer.data());
        const CURLcode code = curl_easy_perform(curl.Get());
        // Read before the outcome is judged, so that an answer cut off or too long still carries
        // its status.
        curl_easy_getinfo(curl.Get(), CURLINFO_RESPONSE_CODE, &response.status);
        response.error = ErrorOf(code, download);
        if (response.error != HttpError::None) {
            response.message =
                "GET " + server + ": " + FailureText(code, download, errorBuffer.data());
            return response;
        }
        response.body = std::move(download.body);
        // libcurl counts a complete answer as success, a 404 included. The body stays in the
        // response beside the error.
        if (response.status < 200 || response.status > 299) {
            response.error = HttpError::Status;
            response.message = "GET " + server + ": HTTP status " + std::to_string(response.status);
        }
    } catch (const std::exception& e) {
        response.error = HttpError::Failed;
        response.message = "GET " + server + ": " + e.what();
    }
    return response;
}

}  // namespace mm
