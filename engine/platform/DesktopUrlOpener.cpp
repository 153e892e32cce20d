/*
 * Checks an address with libcurl's URL parser and hands it to an external program in a child
 * process. OpenUrl first asks IsOpenable, which wants plain characters and a server part that
 * ServerOf can build. The child is started without waiting for it, and a detached thread collects
 * its exit status. A true result therefore means that the program was started, not that a page was
 * shown.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

extern char** environ;

namespace mm {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // libcurl allocates the text, so it is copied and then released with curl_free. A part that is
    // absent gives an empty string.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string value(text);
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "https://example.com" of an openable address.
std::string ServerOf(const std::string& address) {
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // With flags 0 libcurl guesses no scheme, so "example.com/a" fails to parse and gives an empty
    // result.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    const std::string scheme = Lower(Part(url.get(), CURLUPART_SCHEME));
    const std::string host = Part(url.get(), CURLUPART_HOST);
    if ((scheme != "http" && scheme != "https") || host.empty()) {
        return {};
    }
    return scheme + "://" + host;
}

// The scheme of a refused address, if it has one that reads as a scheme.
std::string SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    // The colon must stand at index 1 to 32. "mailto:x" has it at 6 and is reported as "mailto";
    // other text is not copied into the log.
    if (colon == std::string_view::npos || colon == 0 || colon > 32 ||
        !std::all_of(address.begin(), address.begin() + colon, [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        })) {
        return "no scheme";
    }
    return "scheme \"" + std::string(address.substr(0, colon)) + "\"";
}

// Refuses bytes 0 to 32 and 127. That includes NUL, at which c_str() would end the address early
// for the parser.
bool IsPlain(std::string_view url) {
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program) : _program(std::move(program)) {}

bool DesktopUrlOpener::IsOpenable(std::string_view url) {
    return !url.empty() && IsPlain(url) && !ServerOf(std::string(url)).empty();
}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("OpenURL: refused an address with " + SchemeOf(url) +
                     ": only http and https addresses are opened");
        return false;
    }
    const std::string server = ServerOf(url);
    // argv takes writable char pointers, so both strings are copied into locals that outlive the
    // spawn call.
    std::string program = _program;
    std::string address = url;
    char* const argv[] = {program.data(), address.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // posix_spawnp returns the error number itself, so errno is not consulted.
        Log::Error("OpenURL: cannot start \"" + _program + "\" for " + server + ": " +
                   std::strerror(error));
        return false;
    }
    // Reaped off the main thread: the opener may wait for the browser. What it fails at (no
    // browser) it reports on its own standard error.
    std::thread([child] {
        int status = 0;
        // Without this wait the ended child would stay a zombie. The pid is captured by value
        // because OpenUrl may return first.
        waitpid(child, &status, 0);
    }).detach();
    Log::Info("OpenURL: opening " + server);
    return true;
}

}  // namespace mm
