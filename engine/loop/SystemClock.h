/*
 * Reads the monotonic steady clock in seconds, so changes to the wall clock don't move it.
 */
#pragma once

#include <chrono>

#include "engine/loop/IClock.h"

namespace mm {

class SystemClock final : public IClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace mm
