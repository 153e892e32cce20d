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
    // What the program holds of the allocator's heap now (allocated, not merely kept by it).
    static double HeapMegabytes();
};

}  // namespace mm::game
