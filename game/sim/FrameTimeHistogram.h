#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mm::game {

// Frame times in bins of 10 µs up to 100 ms (longer frames count in the last bin; the worst is
// kept exactly), so that the percentiles of a simulation of any length take fixed memory.
class FrameTimeHistogram {
public:
    static constexpr double BinMilliseconds = 0.01;
    static constexpr std::size_t Bins = 10000;

    void Add(double milliseconds);
    // The upper edge of the bin at or below which `share` of the frames lie; 0 without frames.
    double Percentile(double share) const;
    double Max() const { return _max; }

private:
    std::vector<std::uint64_t> _counts = std::vector<std::uint64_t>(Bins);
    std::uint64_t _total = 0;
    double _max = 0;
};

}  // namespace mm::game
