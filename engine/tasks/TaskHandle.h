#pragma once

#include <cstdint>

namespace mm {

// Names a started FrameTask. Once the task has ended the handle is stale: stopping through it
// does nothing.
struct TaskHandle {
    std::uint64_t Id = 0;

    explicit operator bool() const { return Id != 0; }
    friend bool operator==(TaskHandle, TaskHandle) = default;
};

}  // namespace mm
