#pragma once

#include <atomic>
#include <cstdint>

namespace mm {

// Names one listener of an event so that it can be removed later. Ids are unique across all
// events of the process, so an id handed to the wrong event removes nothing.
struct ListenerId {
    std::uint64_t value = 0;  // 0 = no listener

    explicit operator bool() const { return value != 0; }
    friend bool operator==(ListenerId, ListenerId) = default;

    static ListenerId Next() {
        static std::atomic<std::uint64_t> s_last{0};
        return ListenerId{s_last.fetch_add(1, std::memory_order_relaxed) + 1};
    }
};

}  // namespace mm
