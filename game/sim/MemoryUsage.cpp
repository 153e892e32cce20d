#include "game/sim/MemoryUsage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its allocator_interface.h, which the compiler's packages
// need not ship).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace mm::game {

namespace {

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

double MemoryUsage::ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

double MemoryUsage::PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss counts kilobytes.
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / BytesPerMegabyte;
}

double MemoryUsage::HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes every allocation; the C library's heap sees none.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / BytesPerMegabyte;
#else
    const struct mallinfo2 info = mallinfo2();
    // Small blocks in the arenas and large ones mapped on their own.
    return static_cast<double>(info.uordblks + info.hblkhd) / BytesPerMegabyte;
#endif
}

}  // namespace mm::game
