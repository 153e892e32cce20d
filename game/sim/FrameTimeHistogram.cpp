/*
 * Counts frame times into fixed bins and reads percentiles by summing the bins from the shortest
 * up.
 */
#include "game/sim/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace mm::game {

void FrameTimeHistogram::Add(double milliseconds) {
    // 16.667 ms falls in bin 1666, reported as 16.67. Capping before the cast keeps huge values
    // convertible.
    const double bin = std::floor(std::max(milliseconds, 0.0) / BinMilliseconds);
    ++_counts[static_cast<std::size_t>(std::min(bin, static_cast<double>(Bins - 1)))];
    ++_total;
    _max = std::max(_max, milliseconds);
}

double FrameTimeHistogram::Percentile(double share) const {
    if (_total == 0) {
        return 0;
    }
    // Half of 5 frames wants the third; at least one is wanted, so a zero share skips empty bins.
    const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(_total)));
    std::uint64_t seen = 0;
    for (std::size_t bin = 0; bin < Bins; ++bin) {
        seen += _counts[bin];
        if (seen >= std::max<std::uint64_t>(wanted, 1)) {
            // The last bin has no upper edge.
            return bin + 1 == Bins ? _max
                                   : std::min(static_cast<double>(bin + 1) * BinMilliseconds, _max);
        }
    }
    return _max;
}

}  // namespace mm::game
