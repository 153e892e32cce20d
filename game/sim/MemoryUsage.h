#pragma once

namespace mm::game {

// The process's memory as the system counts it, in megabytes (Linux).
class MemoryUsage {
public:
    MemoryUsage() = delete;

    // The pages resident now.
    static double ResidentMegabytes();
    // The most that was resident at any time so far.
    static double PeakResidentMegabytes();
    // What the allocator has handed out and not had back (the resident size also holds what it
    // keeps for later).
    static double HeapInUseMegabytes();
};

}  // namespace mm::game
