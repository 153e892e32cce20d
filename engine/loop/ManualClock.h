#pragma once

#include <stdexcept>

#include "engine/loop/IClock.h"

namespace mm {

// A clock that only moves when told: tests and headless simulations step it.
class ManualClock final : public IClock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) {
        if (seconds < 0) {
            throw std::invalid_argument("ManualClock::Advance: time does not run backwards");
        }
        _now += seconds;
    }

private:
    double _now = 0;
};

}  // namespace mm
