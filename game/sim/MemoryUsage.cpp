#include "game/sim/MemoryUsage.h"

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

}  // namespace mm::game
