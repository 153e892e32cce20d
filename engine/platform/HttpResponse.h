#pragma once

#include <string>

namespace mm {

enum class HttpError {
    None,
    InvalidUrl,     // not an absolute http or https address
    CannotConnect,  // no such host, or nobody listening
    Timeout,
    Status,  // the server answered with a status outside 200-299
    BodyTooLarge,
    BadResponse,  // not HTTP, cut off, or a redirect to another kind of address
    Failed,       // anything else (TLS, out of memory, ...)
};

struct HttpResponse {
    HttpError error = HttpError::None;
    long status = 0;  // 0 when no answer came
    std::string body;
    // What went wrong, for the log. Names the server by scheme, host and port only, never the
    // address's path, query or credentials.
    std::string message;

    bool Succeeded() const { return error == HttpError::None; }
};

}  // namespace mm
