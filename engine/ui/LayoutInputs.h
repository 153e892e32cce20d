#pragma once

#include <atomic>
#include <cstdint>

namespace mm {

// A count that moves whenever something the interface layout reads or writes changes: a
// rectangle, a layout setting, what a text or picture measures, a canvas's scale. A layout pass
// that moved nothing holds until it moves again (or the hierarchy changes), so the interface
// lays itself out only in frames where something changed. One count for the process, not per
// engine, as the setters that move it run outside any frame too: a change in another engine
// costs at most one needless pass. Atomic, as engines may run on threads of their own.
class LayoutInputs {
public:
    static std::uint64_t Version() { return s_version.load(std::memory_order_relaxed); }
    static void Changed() { s_version.fetch_add(1, std::memory_order_relaxed); }

    // Assigns `value` to `field` and counts a change when they differ.
    template <class T>
    static void Set(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            Changed();
        }
    }

private:
    static inline std::atomic<std::uint64_t> s_version = 0;
};

}  // namespace mm
