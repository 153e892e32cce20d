#include "game/sim/MemoryUsage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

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
    const struct mallinfo2 info = mallinfo2();
    // Small blocks in the arenas and large ones mapped on their own.
    return static_cast<double>(info.uordblks + info.hblkhd) / BytesPerMegabyte;
}

}  // namespace mm::game
