#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace mm::tools {

// A mono mix buffer at SampleRate. Sounds are added at a start sample; with `wrap` set, a tail
// that runs past the end continues at the start, so a loop has no seam.
class Track {
public:
    static constexpr int SampleRate = 22050;

    Track(std::size_t samples, bool wrap) : _samples(samples, 0.0), _wrap(wrap) {}

    // Adds voice(t) for t = 0, 1/rate, ... over `length` samples from `start`.
    void Add(std::size_t start, std::size_t length, const std::function<double(double)>& voice);
    // The mix scaled to `peak`.
    std::vector<double> Normalized(double peak) const { return Normalize(_samples, peak); }
    static std::vector<double> Normalize(std::vector<double> samples, double peak);

    std::size_t Size() const { return _samples.size(); }

private:
    std::vector<double> _samples;
    bool _wrap;
};

}  // namespace mm::tools
