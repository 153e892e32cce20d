#pragma once

#include "engine/scene/IClock.h"

namespace mm {

// A clock that stands still while the game is in the background, so that the frame after the
// return sees one frame's time, not the whole absence. The source must outlive it.
class PausableClock final : public IClock {
public:
    explicit PausableClock(const IClock& source);

    double Now() const override;
    void Pause();
    void Resume();
    bool IsPaused() const { return _paused; }

private:
    const IClock& _source;
    double _pausedTotal = 0;
    double _pausedAt = 0;
    bool _paused = false;
};

}  // namespace mm
