#pragma once

using CURL = void;

namespace mm {

// One libcurl easy handle. Move-only; a default-made or moved-from handle is empty, and
// Get() on it is a programmer's error (std::logic_error).
class CurlHandle {
public:
    CurlHandle() = default;
    ~CurlHandle();

    CurlHandle(CurlHandle&& other) noexcept;
    CurlHandle& operator=(CurlHandle&& other) noexcept;
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    // Initialises libcurl once per process, then makes a handle. Throws std::runtime_error
    // when libcurl cannot make one (out of memory).
    [[nodiscard]] static CurlHandle Create();

    bool Empty() const { return _handle == nullptr; }
    CURL* Get() const;

private:
    explicit CurlHandle(CURL* handle) : _handle(handle) {}

    CURL* _handle = nullptr;
};

}  // namespace mm
