#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace mm {

// The overlay callbacks of the immediate-mode GUI, run in the order they were added. Adding or
// removing during a run is safe: a removed callback stops at once and is freed after the run,
// an added one first runs in the next frame. A callback that throws is
// logged and the others still run.
class GuiOverlayList {
public:
    std::uint64_t Add(std::function<void()> onGui);
    void Remove(std::uint64_t id);
    void RunAll();
    bool Empty() const;

private:
    struct Entry {
        std::uint64_t Id;
        std::function<void()> OnGui;
        bool Removed = false;
    };

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _running = 0;
};

}  // namespace mm
