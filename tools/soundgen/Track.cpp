/*
 * Mixes voices into the buffer by addition, so overlapping sounds sum and may exceed 1 until
 * Normalize scales them. Add runs a voice from time 0, once per sample, which voices with internal
 * state depend on.
 */
#include "tools/soundgen/Track.h"

#include <algorithm>
#include <cmath>

namespace mm::tools {

void Track::Add(std::size_t start, std::size_t length, const std::function<double(double)>& voice) {
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t at = start + i;
        if (at >= _samples.size()) {
            if (!_wrap) {
                return;
            }
            at %= _samples.size();
        }
        _samples[at] += voice(static_cast<double>(i) / SampleRate);
    }
}

std::vector<double> Track::Normalize(std::vector<double> samples, double peak) {
    double loudest = 0;
    for (double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // Silence is returned unchanged, which avoids dividing by zero.
    if (loudest > 0) {
        for (double& s : samples) {
            s *= peak / loudest;
        }
    }
    return samples;
}

}  // namespace mm::tools
