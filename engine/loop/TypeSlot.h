#pragma once

#include <atomic>
#include <cstddef>

namespace mm {

// Small indices, one per type, handed out the first time a type asks for its own: a table
// indexed by them finds the entry of a type without a search. Each Family counts from 0, so its
// tables stay as long as the number of types it has seen.
template <class Family>
class TypeSlot {
public:
    template <class T>
    static std::size_t Of() {
        static const std::size_t slot = s_next.fetch_add(1, std::memory_order_relaxed);
        return slot;
    }

private:
    static inline std::atomic<std::size_t> s_next{0};
};

}  // namespace mm
