#pragma once

#include <functional>

#include "engine/loop/IClock.h"

namespace mm {

// Seconds of a source clock that only count while not paused: the game's clock while it is in
// the background, the silent sound backend's playback time. The source must outlive it.
class PausableClock final : public IClock {
public:
    explicit PausableClock(std::function<double()> source);
    explicit PausableClock(const IClock& source)
        : PausableClock([&source] { return source.Now(); }) {}

    double Now() const override;
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

private:
    std::function<double()> _source;
    double _pausedTotal = 0;  // source time lost to pauses
    double _pausedAt = 0;
    bool _paused = false;
};

}  // namespace mm
