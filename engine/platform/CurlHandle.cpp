/*
 * Manages the life of a libcurl easy handle: global set-up before the first one, transfer by move,
 * and cleanup by the last owner.
 */
#include "engine/platform/CurlHandle.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace mm {

namespace {

void InitialiseOnce() {
    static std::once_flag s_once;
    // When the lambda throws, call_once leaves the flag unset, so the next Create tries the set-up
    // again.
    std::call_once(s_once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("CurlHandle::Create: curl_global_init failed");
        }
    });
}

}  // namespace

CurlHandle::~CurlHandle() {
    // curl_easy_cleanup ignores null, so an empty handle needs no test.
    curl_easy_cleanup(_handle);
}

CurlHandle::CurlHandle(CurlHandle&& other) noexcept
    : _handle(std::exchange(other._handle, nullptr)) {}

CurlHandle& CurlHandle::operator=(CurlHandle&& other) noexcept {
    // A self-move would otherwise free the handle and then keep the dangling pointer.
    if (this != &other) {
        curl_easy_cleanup(_handle);
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

CurlHandle CurlHandle::Create() {
    InitialiseOnce();
    CURL* handle = curl_easy_init();
    if (handle == nullptr) {
        throw std::runtime_error("CurlHandle::Create: curl_easy_init failed");
    }
    return CurlHandle(handle);
}

CURL* CurlHandle::Get() const {
    if (_handle == nullptr) {
        throw std::logic_error("CurlHandle::Get: the handle is empty (moved from or never made)");
    }
    return _handle;
}

}  // namespace mm
