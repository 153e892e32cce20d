#pragma once

#include <functional>

namespace mm {

// Seconds of a source clock that only count while not paused: the null backend's playback time.
class PausableClock {
public:
    explicit PausableClock(std::function<double()> source);

    double Now() const;
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

private:
    std::function<double()> _source;
    double _offset = 0;  // source time lost to pauses
    double _pausedAt = 0;
    bool _paused = false;
};

}  // namespace mm
