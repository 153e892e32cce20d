#include "game/sim/MemoryUsage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' allocator interface; g++ ships no header of it.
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

double MemoryUsage::HeapInUseMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator stands in for malloc, whose own figures then read 0.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / BytesPerMegabyte;
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / BytesPerMegabyte;
#endif
}

}  // namespace mm::game
