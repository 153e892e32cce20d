#pragma once

#include <string_view>

#include "engine/platform/HttpResponse.h"

namespace mm {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // One blocking GET; every failure is an answer, never an exception.
    virtual HttpResponse Get(std::string_view url) = 0;
};

}  // namespace mm
